#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldPrivate.h"
#include "engine/scene/Runtime.h"

namespace zn::physics {
namespace {

// Contacts of solids count while their points lie within this distance; triggers need a real overlap.
constexpr float kSolidTouch = 0.02f;
// The seam test looks this far beyond the face that was hit, with this tolerance.
constexpr float kSeamProbe = 0.02f;
constexpr float kSeamTolerance = 0.01f;

const ColliderData* ShapeCollider(const btCollisionShape* s) {
    return s ? static_cast<const ColliderData*>(s->getUserPointer()) : nullptr;
}

bool Inside(const ColliderData& d, const btVector3& worldPoint, float tolerance) {
    btVector3 local = d.WorldPose().invXform(worldPoint);
    if (d.isBox) {
        return std::abs(local.x()) <= d.half.x + tolerance && std::abs(local.y()) <= d.half.y + tolerance &&
               std::abs(local.z()) <= d.half.z + tolerance;
    }
    return local.length() <= d.worldRadius + tolerance;
}

}  // namespace

// Compound children carry their collider, so that layers and ignored pairs hold per collider within a body. Where
// each side is the only collider of its object, the pair filter has decided for this very pair already, and every
// change of layers or ignored pairs files the pairs of the colliders concerned anew: asking again each step would
// only cost a crowd its time.
bool ChildPairCallback(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderData* ca = ShapeCollider(a);
    const ColliderData* cb = ShapeCollider(b);
    if (!ca || !cb) return true;
    if (ca->SoleOfItsObject() && cb->SoleOfItsObject()) return true;
    return World::Get().Collides(*ca, *cb);
}

// ---- Trigger pairs ----

namespace {

// Separating axes of two oriented boxes given by their poses and half sizes; touching faces overlap. The small
// allowance keeps nearly parallel edges from giving a cross axis out of rounding noise.
bool BoxesOverlap(const btTransform& pa, const btVector3& ha, const btTransform& pb, const btVector3& hb) {
    constexpr float kParallel = 1e-6f;
    const btMatrix3x3& A = pa.getBasis();
    const btMatrix3x3& B = pb.getBasis();
    const btVector3 d = pb.getOrigin() - pa.getOrigin();
    btVector3 t;
    float r[3][3], ar[3][3];
    for (int i = 0; i < 3; ++i) {
        const btVector3 ai = A.getColumn(i);
        t[i] = ai.dot(d);
        for (int j = 0; j < 3; ++j) {
            r[i][j] = ai.dot(B.getColumn(j));
            ar[i][j] = std::abs(r[i][j]) + kParallel;
        }
    }
    for (int i = 0; i < 3; ++i)
        if (std::abs(t[i]) > ha[i] + hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2]) return false;
    for (int j = 0; j < 3; ++j)
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >
            ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j] + hb[j])
            return false;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

btVector3 HalfOf(const ColliderData& d) { return ToBt(d.half); }

bool SphereMeetsBox(const btVector3& center, float radius, const btTransform& box, const btVector3& half) {
    const btVector3 local = box.invXform(center);
    const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                            std::clamp(local.z(), -half.z(), half.z()));
    return (local - nearest).length2() <= radius * radius;
}

bool CollidersOverlap(const ColliderData& a, const btTransform& pa, const ColliderData& b, const btTransform& pb) {
    if (a.isBox && b.isBox) return BoxesOverlap(pa, HalfOf(a), pb, HalfOf(b));
    if (a.isBox) return SphereMeetsBox(pb.getOrigin(), b.worldRadius, pa, HalfOf(a));
    if (b.isBox) return SphereMeetsBox(pa.getOrigin(), a.worldRadius, pb, HalfOf(b));
    const float reach = a.worldRadius + b.worldRadius;
    return (pa.getOrigin() - pb.getOrigin()).length2() <= reach * reach;
}

}  // namespace

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* x = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* y = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Only trigger leaves go without contact response.
    if (x->hasContactResponse() && y->hasContactResponse()) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (pair.m_algorithm) {
        // Contact points a trigger pair may still hold would be read as touches.
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
    if (dispatcher.needsCollision(x, y)) World::Get().TriggerPair(x, y);
}

// What a trigger reports is whether its collider and the other overlap, so trigger pairs skip the contact points
// that Bullet would compute for them: a volley of attack areas through a crowd makes hundreds of such pairs a step.
// The colliders of a body are tested one by one, with the filter that Bullet applies to compound children.
void World::TriggerPair(const btCollisionObject* x, const btCollisionObject* y) {
    // A leaf is its one collider; a body holds its solids.
    struct Side {
        ColliderData* leaf = nullptr;
        ColliderData* const* first = nullptr;
        size_t count = 0;
        explicit Side(const btCollisionObject* o) {
            if (o->getUserIndex() == kLeafObject) {
                leaf = static_cast<ColliderData*>(o->getUserPointer());
                first = &leaf;
                count = 1;
            } else {
                const auto& solids = static_cast<const BodyData*>(o->getUserPointer())->solids;
                first = solids.data();
                count = solids.size();
            }
        }
        Side(const Side&) = delete;
    };
    const Side sx(x), sy(y);
    ColliderData* const* xs = sx.first;
    ColliderData* const* ys = sy.first;
    const size_t nx = sx.count, ny = sy.count;
    for (size_t i = 0; i < nx; ++i) {
        const ColliderData& a = *xs[i];
        const btTransform pa = a.WorldPose();
        btVector3 minA, maxA;
        a.shape->getAabb(pa, minA, maxA);
        for (size_t j = 0; j < ny; ++j) {
            const ColliderData& b = *ys[j];
            if (&a == &b) continue;
            if (!(a.SoleOfItsObject() && b.SoleOfItsObject()) && !Collides(a, b)) continue;
            const btTransform pb = b.WorldPose();
            btVector3 minB, maxB;
            b.shape->getAabb(pb, minB, maxB);
            if (!TestAabbAgainstAabb2(minA, maxA, minB, maxB) || !CollidersOverlap(a, pa, b, pb)) continue;
            // The middle of the region where their bounds meet; the normal along the line between their centres.
            btVector3 low = minA, high = maxA;
            low.setMax(minB);
            high.setMin(maxB);
            const Vec3 between = ToVec(pa.getOrigin() - pb.getOrigin());
            const Vec3 normal = glm::dot(between, between) > 1e-12f ? Normalized(between) : Vec3(0, 1, 0);
            triggerTouches_.push_back({&a, &b, normal, ToVec((low + high) * 0.5f)});
        }
    }
}

// Characters slide over floors made of many boxes. Where two static boxes meet, the body's box touches the side
// face of the next box just below its top, and the solver would stop the body at the seam as if at a wall. Such a
// point lies on a face that the neighbouring box covers, which no body can reach from outside, so it is dropped:
// the body rests on the tops alone. A point on the seam's edge, whose normal leans into the covered face, gets the
// open face's normal instead. The same holds for walls stacked from boxes. Real steps and walls keep their contacts
// because nothing covers their faces.
void DynamicsWorld::FilterContacts() {
    World& w = World::Get();
    btDispatcher* d = getDispatcher();
    for (int i = 0; i < d->getNumManifolds(); ++i) {
        btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (o0->hasContactResponse() == false || o1->hasContactResponse() == false) continue;
        for (int p = m->getNumContacts() - 1; p >= 0; --p) {
            btManifoldPoint& cp = m->getContactPoint(p);
            ColliderData* c0 = w.ColliderOfPoint(o0, cp.m_index0);
            ColliderData* c1 = w.ColliderOfPoint(o1, cp.m_index1);
            if (!c0 || !c1) continue;
            // Bullet's normal points from body 1 to body 0; the seam test wants it out of the static box.
            btVector3 open;
            SeamResult seam = SeamResult::Keep;
            bool staticIs1 = false;
            if (c1->IsStaticSolid() && c1->isBox && c0->body) {
                staticIs1 = true;
                seam = w.Seam(*c1, cp.m_positionWorldOnB, cp.m_normalWorldOnB, *c0, open);
            } else if (c0->IsStaticSolid() && c0->isBox && c1->body) {
                seam = w.Seam(*c0, cp.m_positionWorldOnA, -cp.m_normalWorldOnB, *c1, open);
            }
            if (seam == SeamResult::Drop) {
                m->removeContactPoint(p);
                continue;
            }
            if (seam == SeamResult::Replace) {
                cp.m_normalWorldOnB = staticIs1 ? open : -open;
                cp.m_distance1 = (cp.m_positionWorldOnA - cp.m_positionWorldOnB).dot(cp.m_normalWorldOnB);
            }
            const PhysicsMaterial& a = c0->collider->Material;
            const PhysicsMaterial& b = c1->collider->Material;
            // Static friction holds a contact that does not slide, dynamic friction one that does.
            btVector3 va(0, 0, 0), vb(0, 0, 0);
            if (auto* ra = btRigidBody::upcast(o0))
                va = ra->getVelocityInLocalPoint(cp.m_positionWorldOnA - ra->getCenterOfMassPosition());
            if (auto* rb = btRigidBody::upcast(o1))
                vb = rb->getVelocityInLocalPoint(cp.m_positionWorldOnB - rb->getCenterOfMassPosition());
            btVector3 rel = va - vb;
            rel -= cp.m_normalWorldOnB * rel.dot(cp.m_normalWorldOnB);
            bool sliding = rel.length2() > 1e-4f;
            cp.m_combinedFriction =
                PhysicsMaterial::Combine(sliding ? a.DynamicFriction : a.StaticFriction, a.FrictionCombine,
                                         sliding ? b.DynamicFriction : b.StaticFriction, b.FrictionCombine);
            cp.m_combinedRestitution =
                PhysicsMaterial::Combine(a.Bounciness, a.BounceCombine, b.Bounciness, b.BounceCombine);
        }
    }
}

// ---- Filtering ----

bool World::Collides(const ColliderData& a, const ColliderData& b) const {
    // The layers first: the broadphase asks of every pair of bounds that overlap, and in a volley most are pairs of
    // attack areas, which the layers keep apart.
    if (!(layerMasks[a.layer] & (1u << b.layer))) return false;
    if (a.body && a.body == b.body) return false;
    if (&a.collider->Owner() == &b.collider->Owner()) return false;
    return !IsIgnored(a.id, b.id);
}

bool World::PairAllowed(const btCollisionObject* x, const btCollisionObject* y) const {
    const bool leafX = x->getUserIndex() == kLeafObject, leafY = y->getUserIndex() == kLeafObject;
    if (leafX && leafY) {
        auto* a = static_cast<const ColliderData*>(x->getUserPointer());
        auto* b = static_cast<const ColliderData*>(y->getUserPointer());
        // Leaves are statics and triggers: two solids never touch, a static solid meets only moving triggers.
        if (!a->trigger && !b->trigger) return false;
        if (!a->body && !b->body && !(a->trigger && b->trigger)) return false;
        return Collides(*a, *b);
    }
    if (leafX != leafY) {
        auto* leaf = static_cast<const ColliderData*>((leafX ? x : y)->getUserPointer());
        auto* body = static_cast<const BodyData*>((leafX ? y : x)->getUserPointer());
        if (leaf->body == body) return false;
        if (!leaf->trigger && body->kinematic) return false;
        for (const ColliderData* c : body->solids)
            if (Collides(*c, *leaf)) return true;
        return false;
    }
    auto* a = static_cast<const BodyData*>(x->getUserPointer());
    auto* b = static_cast<const BodyData*>(y->getUserPointer());
    if (a == b || (a->kinematic && b->kinematic)) return false;
    for (const ColliderData* ca : a->solids)
        for (const ColliderData* cb : b->solids)
            if (Collides(*ca, *cb)) return true;
    return false;
}

ColliderData* World::ColliderOfPoint(const btCollisionObject* o, int childIndex) const {
    if (o->getUserIndex() == kLeafObject) return static_cast<ColliderData*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<BodyData*>(o->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size())) return b->solids[childIndex];
    return b->solids.size() == 1 ? b->solids[0] : nullptr;
}

bool World::FaceCovered(ColliderData& box, btVector3 point, btVector3 face, const ColliderData& mover) {
    if (box.neighborsVersion != staticVersion_) {
        // The static solids whose bounds reach this box's, found once and kept until a static solid changes.
        box.neighbors.clear();
        box.neighborsVersion = staticVersion_;
        struct Near : btBroadphaseAabbCallback {
            std::vector<ColliderData*> found;
            bool process(const btBroadphaseProxy* p) override {
                auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
                if (o->getUserIndex() == kLeafObject) found.push_back(static_cast<ColliderData*>(o->getUserPointer()));
                return true;
            }
        } near;
        btVector3 min, max;
        box.leaf->getCollisionShape()->getAabb(box.leaf->getWorldTransform(), min, max);
        const btVector3 reach(kSeamProbe * 2, kSeamProbe * 2, kSeamProbe * 2);
        broadphase_->aabbTest(min - reach, max + reach, near);
        for (ColliderData* d : near.found)
            if (d != &box && d->IsStaticSolid()) box.neighbors.push_back(d);
        std::sort(box.neighbors.begin(), box.neighbors.end(),
                  [](const ColliderData* x, const ColliderData* y) { return x->id < y->id; });
    }
    const btVector3 probe = point + face * kSeamProbe;
    for (const ColliderData* d : box.neighbors)
        if (Collides(*d, mover) && Inside(*d, probe, kSeamTolerance)) return true;
    return false;
}

// A contact normal on a box points through one to three of its faces (a face, an edge, a corner). Faces that
// another static solid covers cannot be reached from outside; the normal keeps the open face among them, and a
// contact whose faces are all covered is dropped.
SeamResult World::Seam(ColliderData& box, btVector3 point, btVector3 normal, const ColliderData& mover,
                       btVector3& open) {
    open = normal;
    if (normal.length2() < 1e-8f) return SeamResult::Keep;
    normal.normalize();
    open = normal;
    const btMatrix3x3 basis = box.WorldPose().getBasis();
    int candidates = 0, covered = 0;
    float bestOpen = 0;
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 face = basis.getColumn(axis);
        float along = face.dot(normal);
        if (std::abs(along) < 0.05f) continue;
        if (along < 0) {
            face = -face;
            along = -along;
        }
        ++candidates;
        if (FaceCovered(box, point, face, mover)) {
            ++covered;
        } else if (along > bestOpen) {
            bestOpen = along;
            open = face;
        }
    }
    if (covered == 0 || candidates == 0) return SeamResult::Keep;
    return covered == candidates ? SeamResult::Drop : SeamResult::Replace;
}

// ---- Contacts ----

// Gathers the step's touching pairs in key order and compares them with the last step's. Each pair's point and
// normal are the means of its contact points, summed in the order Bullet reports them. Nothing here allocates once
// the buffers have grown to the crowd's size.
void World::CollectTouches() {
    touchPoints_.clear();
    touchRuns_.clear();
    btDispatcher* disp = world_->getDispatcher();
    for (int i = 0; i < disp->getNumManifolds(); ++i) {
        btPersistentManifold* m = disp->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& cp = m->getContactPoint(p);
            ColliderData* c0 = ColliderOfPoint(o0, cp.m_index0);
            ColliderData* c1 = ColliderOfPoint(o1, cp.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            if (cp.getDistance() > (trigger ? 0.f : kSolidTouch)) continue;
            const bool firstIs0 = c0->id < c1->id;
            const PairKey key{std::min(c0->id, c1->id), std::max(c0->id, c1->id), trigger};
            if (touchRuns_.empty() || touchRuns_.back().key != key)
                touchRuns_.push_back(
                    {key, firstIs0 ? c0 : c1, firstIs0 ? c1 : c0, static_cast<int>(touchPoints_.size()), 0});
            // Bullet's normal points from body 1 to body 0.
            const Vec3 n = ToVec(cp.m_normalWorldOnB);
            touchPoints_.push_back({firstIs0 ? n : -n, ToVec((cp.m_positionWorldOnA + cp.m_positionWorldOnB) * 0.5f)});
            ++touchRuns_.back().count;
        }
    }
    for (const TriggerTouch& t : triggerTouches_) {
        const bool firstIsA = t.a->id < t.b->id;
        const PairKey key{std::min(t.a->id, t.b->id), std::max(t.a->id, t.b->id), true};
        touchRuns_.push_back(
            {key, firstIsA ? t.a : t.b, firstIsA ? t.b : t.a, static_cast<int>(touchPoints_.size()), 1});
        touchPoints_.push_back({firstIsA ? t.normal : -t.normal, t.point});
    }
    // Runs of one pair stay in the order they were found.
    std::sort(touchRuns_.begin(), touchRuns_.end(), [](const TouchRun& x, const TouchRun& y) {
        if (x.key != y.key) return x.key < y.key;
        return x.begin < y.begin;
    });
    auto velocity = [](const ColliderData* c) {
        return c->body && c->body->body ? ToVec(c->body->body->getLinearVelocity()) : Vec3(0);
    };
    gathered_.clear();
    for (const TouchRun& run : touchRuns_) {
        if (gathered_.empty() || gathered_.back().first != run.key) {
            Touch t;
            t.a = Ref<Collider>(run.first->collider);
            t.b = Ref<Collider>(run.second->collider);
            t.velocityA = velocity(run.first);
            t.velocityB = velocity(run.second);
            gathered_.emplace_back(run.key, t);
        }
        Touch& t = gathered_.back().second;
        for (int p = run.begin; p < run.begin + run.count; ++p) {
            t.normal += touchPoints_[p].normal;
            t.point += touchPoints_[p].point;
            ++t.points;
        }
    }
    for (auto& [key, t] : gathered_) {
        t.point /= static_cast<float>(t.points);
        t.normal = Normalized(t.normal);
    }
    // Both lists are in key order: one walk finds the stays, another the exits.
    reports_.clear();
    size_t old = 0;
    for (auto& [key, t] : gathered_) {
        while (old < touching_.size() && touching_[old].first < key) ++old;
        const bool stays = old < touching_.size() && touching_[old].first == key;
        reports_.push_back({key, t, stays ? 1 : 0});
    }
    size_t now = 0;
    for (auto& [key, t] : touching_) {
        while (now < gathered_.size() && gathered_[now].first < key) ++now;
        const bool stays = now < gathered_.size() && gathered_[now].first == key;
        if (!stays && !IsIgnored(key.a, key.b)) reports_.push_back({key, t, 2});
    }
    touching_.swap(gathered_);
}

void World::ReportContacts() {
    // Handlers may destroy objects, switch layers or add colliders: deliver over a batch of our own and check every
    // target. The batch's buffer is the one the next step reports into.
    std::vector<Report> batch = std::move(spareReports_);
    batch.clear();
    batch.swap(reports_);
    for (const Report& r : batch) Deliver(r.key, r.touch, r.kind);
    batch.clear();
    if (batch.capacity() > spareReports_.capacity()) spareReports_ = std::move(batch);
}

void World::Deliver(const PairKey& key, const Touch& t, int kind) {
    auto send = [&](const Ref<Collider>& ours, const Ref<Collider>& theirs, Vec3 normal, Vec3 relative) {
        Collider* c = ours.Get();
        Collider* o = theirs.Get();
        if (!c || !o) return;
        SceneObject& owner = c->Owner();
        if (!owner.IsAlive() || !owner.ActiveInHierarchy()) return;
        Contact contact;
        contact.collider = ours;
        contact.otherCollider = theirs;
        contact.other = Ref<SceneObject>(&o->Owner());
        contact.point = t.point;
        contact.normal = normal;
        contact.relativeVelocity = relative;
        // The owner's components as they are now, on a shared stack: a handler may deliver in turn.
        const size_t first = recipients_.size();
        for (auto& comp : owner.Components()) recipients_.emplace_back(comp.get());
        const size_t end = recipients_.size();
        using Handler = void (Component::*)(const Contact&);
        static constexpr Handler kTrigger[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                               &Component::OnTriggerExit};
        static constexpr Handler kSolid[] = {&Component::OnContactEnter, &Component::OnContactStay,
                                             &Component::OnContactExit};
        struct Call {
            Component* comp;
            Handler handler;
            const Contact* contact;
        } call{nullptr, key.trigger ? kTrigger[kind] : kSolid[kind], &contact};
        for (size_t i = first; i < end; ++i) {
            call.comp = recipients_[i].Get();
            if (!call.comp) continue;
            if (!owner.IsAlive() || !owner.ActiveInHierarchy()) break;
            // One pointer captured: the guard's function holds it without allocating.
            Runtime::Guard("contact report", [&call] { (call.comp->*call.handler)(*call.contact); });
        }
        recipients_.resize(first);
    };
    send(t.a, t.b, t.normal, t.velocityA - t.velocityB);
    send(t.b, t.a, -t.normal, t.velocityB - t.velocityA);
}

}  // namespace zn::physics
