#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldPrivate.h"
#include "engine/scene/Runtime.h"

namespace zn::physics {
namespace {

// Contacts of solids count while their points lie within this distance; triggers need a real overlap.
constexpr float kSolidTouch = 0.02f;
// A body that moves farther than this in one step is swept along its motion first (see SweepFastBodies).
constexpr float kSweepDistance = 0.05f;
// The seam test looks this far beyond the face that was hit, with this tolerance.
constexpr float kSeamProbe = 0.02f;
constexpr float kSeamTolerance = 0.01f;

const ColliderData* ShapeCollider(const btCollisionShape* s) {
    return s ? static_cast<const ColliderData*>(s->getUserPointer()) : nullptr;
}

// Compound children carry their collider, so that layers and ignored pairs hold per collider within a body.
bool ChildPairCallback(const btCollisionShape* a, const btCollisionShape* b) {
    const ColliderData* ca = ShapeCollider(a);
    const ColliderData* cb = ShapeCollider(b);
    if (!ca || !cb) return true;
    return World::Get().Collides(*ca, *cb);
}

// Whether a rotation only swaps or flips axes, so that bounding boxes are exact.
bool AxisAligned(const btMatrix3x3& m) {
    for (int i = 0; i < 3; ++i) {
        const btVector3 row = m.getRow(i);
        if (std::max({std::abs(row.x()), std::abs(row.y()), std::abs(row.z())}) < 0.99999f) return false;
    }
    return true;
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

// ---- Bullet glue ----

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return World::Get().PairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                        static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// Runs the seam filter and the material rules on every contact right after detection, before the solver sees it.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        FilterContacts();
    }

private:
    void FilterContacts();
};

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

// ---- The world ----

World& World::Get() {
    static World w;
    return w;
}

World::World() {
    for (auto& m : layerMasks) m = 0xffffffffu;
    gCompoundChildShapePairCallback = &ChildPairCallback;
    gCompoundCompoundChildShapePairCallback = &ChildPairCallback;
}

World::~World() {
    // Components outlive nothing here at exit; drop Bullet's objects before the world that holds them.
    for (auto& [id, d] : colliders_) RemoveFromWorld(*d);
    for (auto& [id, b] : bodies_)
        if (b->inWorld && world_) world_->removeRigidBody(b->body.get());
    colliders_.clear();
    bodies_.clear();
    DestroyWorld();
}

void World::EnsureWorld() {
    if (world_) return;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<PairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity));
    world_->setForceUpdateAllAabbs(false);
    // Deterministic order: no randomised solver order, no sleeping.
    world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

void World::DestroyWorld() {
    world_.reset();
    solver_.reset();
    filter_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

btDiscreteDynamicsWorld* World::Dynamics() {
    EnsureWorld();
    return world_.get();
}

btBroadphaseInterface* World::Broadphase() {
    EnsureWorld();
    return broadphase_.get();
}

ColliderData* World::Find(const Collider& c) {
    auto it = byCollider_.find(&c);
    return it == byCollider_.end() ? nullptr : it->second;
}

BodyData* World::Find(const Rigidbody& rb) {
    auto it = byBody_.find(&rb);
    return it == byBody_.end() ? nullptr : it->second;
}

btTransform ColliderData::WorldPose() const {
    if (leaf) return leaf->getWorldTransform();
    if (body && body->body) return body->body->getWorldTransform() * offset;
    return offset;
}

btTransform World::ObjectPose(const SceneObject& o) const {
    return btTransform(ToBt(o.Rotation()), ToBt(o.Position()));
}

// ---- Registration ----

void World::AddCollider(Collider& c) {
    if (byCollider_.count(&c)) return;
    auto d = std::make_unique<ColliderData>();
    d->collider = &c;
    d->id = c.InstanceId();
    d->isBox = dynamic_cast<BoxCollider*>(&c) != nullptr;
    byCollider_[&c] = d.get();
    ColliderData* raw = d.get();
    colliders_[d->id] = std::move(d);
    order_.clear();
    changed_ = true;
    UpdateMembership(*raw);
}

void World::RemoveCollider(Collider& c, bool forgetIgnores) {
    ColliderData* d = Find(c);
    if (!d) return;
    const int id = d->id;
    RemoveFromWorld(*d);
    byCollider_.erase(&c);
    colliders_.erase(id);
    order_.clear();
    changed_ = true;
    resetPending_ = true;
    // A collider that goes away ends its contacts silently.
    for (auto it = touching_.begin(); it != touching_.end();)
        it = (it->first.a == id || it->first.b == id) ? touching_.erase(it) : std::next(it);
    if (forgetIgnores)
        for (auto it = ignored_.begin(); it != ignored_.end();)
            it = (it->first == id || it->second == id) ? ignored_.erase(it) : std::next(it);
}

void World::ColliderMoved(Collider& c) {
    ColliderData* d = Find(c);
    if (!d) return;
    if (writingBack_ && d->body == writingBack_) return;  // the body carries it
    d->poseDirty = true;
    changed_ = true;
}

void World::AddBody(Rigidbody& rb) {
    if (byBody_.count(&rb)) return;
    auto b = std::make_unique<BodyData>();
    b->rb = &rb;
    b->id = rb.InstanceId();
    byBody_[&rb] = b.get();
    bodies_[b->id] = std::move(b);
    membershipAll_ = true;
    changed_ = true;
}

void World::RemoveBody(Rigidbody& rb) {
    BodyData* b = Find(rb);
    if (!b) return;
    std::vector<ColliderData*> members = b->solids;
    members.insert(members.end(), b->triggers.begin(), b->triggers.end());
    for (ColliderData* c : members) {
        RemoveFromWorld(*c);
        c->body = nullptr;
        c->rebuild = true;
    }
    // Colliders that joined the body since the last sync are not in its lists yet.
    for (auto& [id, c] : colliders_)
        if (c->body == b) {
            c->body = nullptr;
            c->rebuild = true;
        }
    if (b->inWorld && world_) world_->removeRigidBody(b->body.get());
    byBody_.erase(&rb);
    bodies_.erase(b->id);
    resetPending_ = true;
    membershipAll_ = true;
    changed_ = true;
}

void World::BodyMoved(Rigidbody& rb) {
    BodyData* b = Find(rb);
    if (!b || writingBack_ == b) return;
    b->poseDirty = true;
    changed_ = true;
}

btRigidBody* World::BodyOf(const Rigidbody& rb) {
    BodyData* b = Find(rb);
    if (!b) return nullptr;
    if (!b->body) Sync();
    return b->body.get();
}

// The nearest enabled body at or above the collider's object.
void World::UpdateMembership(ColliderData& d) {
    BodyData* found = nullptr;
    for (const SceneObject* o = &d.collider->Owner(); o && !found; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody>()) found = Find(*rb);
    if (found != d.body) {
        RemoveFromWorld(d);
        d.body = found;
        d.rebuild = true;
    }
}

void World::RemoveFromWorld(ColliderData& d) {
    if (d.leaf && d.IsStaticSolid()) ++staticVersion_;
    if (d.leaf) {
        if (world_) world_->removeCollisionObject(d.leaf.get());
        d.leaf.reset();
    }
    if (d.body) {
        auto drop = [&](std::vector<ColliderData*>& list) {
            auto it = std::find(list.begin(), list.end(), &d);
            if (it != list.end()) {
                list.erase(it);
                return true;
            }
            return false;
        };
        if (drop(d.body->solids)) d.body->rebuild = true;
        drop(d.body->triggers);
    }
    d.childIndex = -1;
    d.shape.reset();
    d.rebuild = true;
}

// ---- Building ----

void World::PollFields(ColliderData& d) {
    Collider& c = *d.collider;
    if (c.IsTrigger != d.trigger) d.rebuild = true;
    if (c.Center != d.center) d.poseDirty = true;
    if (d.isBox) {
        if (static_cast<BoxCollider&>(c).Size != d.size) d.rebuild = true;
    } else if (static_cast<SphereCollider&>(c).Radius != d.radius) {
        d.rebuild = true;
    }
    int layer = c.Owner().Layer();
    if (layer != d.layer) {
        d.layer = layer;
        d.refilter = true;
    }
    if (d.poseDirty) {
        UpdateMembership(d);
        Vec3 s = c.Owner().LossyScale();
        if (s != d.scale) d.rebuild = true;
    }
}

void World::RebuildCollider(ColliderData& d) {
    RemoveFromWorld(d);
    Collider& c = *d.collider;
    SceneObject& o = c.Owner();
    d.trigger = c.IsTrigger;
    d.layer = o.Layer();
    d.center = c.Center;
    d.scale = o.LossyScale();
    Vec3 s = glm::abs(d.scale);
    if (d.isBox) {
        d.size = static_cast<BoxCollider&>(c).Size;
        d.half = glm::max(glm::abs(d.size) * s * 0.5f, Vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBt(d.half));
        float smallest = std::min({d.half.x, d.half.y, d.half.z});
        box->setMargin(std::min(0.04f, smallest * 0.25f));
        d.shape = std::move(box);
    } else {
        d.radius = static_cast<SphereCollider&>(c).Radius;
        d.worldRadius = std::max(std::abs(d.radius) * std::max({s.x, s.y, s.z}), 1e-4f);
        d.shape = std::make_unique<btSphereShape>(d.worldRadius);
    }
    d.shape->setUserPointer(&d);
    d.rebuild = false;
    d.poseDirty = true;
    if (d.body && !d.trigger) {
        d.body->solids.push_back(&d);
        std::sort(d.body->solids.begin(), d.body->solids.end(),
                  [](const ColliderData* x, const ColliderData* y) { return x->id < y->id; });
        d.body->rebuild = true;
        return;
    }
    d.leaf = std::make_unique<btCollisionObject>();
    d.leaf->setCollisionShape(d.shape.get());
    d.leaf->setUserPointer(&d);
    d.leaf->setUserIndex(kLeafObject);
    int flags = d.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    d.leaf->setCollisionFlags(flags);
    // Static solids sleep: Bullet then leaves their bounds alone, and PlaceLeaf updates them when they move.
    d.leaf->setActivationState(d.IsStaticSolid() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    if (d.body) d.body->triggers.push_back(&d);
    PlaceLeaf(d);
    world_->addCollisionObject(d.leaf.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// Puts a leaf where its object is, or where its body is for a trigger that follows one.
void World::PlaceLeaf(ColliderData& d) {
    SceneObject& o = d.collider->Owner();
    btTransform pose(ToBt(o.Rotation()), ToBt(o.TransformPoint(d.collider->Center)));
    d.center = d.collider->Center;
    if (d.body && d.body->body) {
        d.offset = d.body->body->getWorldTransform().inverse() * pose;
        pose = d.body->body->getWorldTransform() * d.offset;
    } else {
        d.offset = pose;
    }
    if (d.leaf) {
        if (d.IsStaticSolid()) ++staticVersion_;
        d.leaf->setWorldTransform(pose);
        d.leaf->setInterpolationWorldTransform(pose);
        if (d.leaf->getBroadphaseHandle()) world_->updateSingleAabb(d.leaf.get());
    }
    d.poseDirty = false;
}

void World::RebuildBody(BodyData& b) {
    if (b.inWorld) world_->removeRigidBody(b.body.get());
    b.inWorld = false;
    SceneObject& o = b.rb->Owner();
    btTransform pose = ObjectPose(o);
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kBodyObject);
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->setActivationState(DISABLE_DEACTIVATION);
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.body->setDamping(0, 0);
        b.body->setSleepingThresholds(0, 0);
        b.poseDirty = false;
    }
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
    for (size_t i = 0; i < b.solids.size(); ++i) {
        ColliderData& c = *b.solids[i];
        SceneObject& co = c.collider->Owner();
        btTransform cpose(ToBt(co.Rotation()), ToBt(co.TransformPoint(c.collider->Center)));
        c.offset = b.body->getWorldTransform().inverse() * cpose;
        c.childIndex = static_cast<int>(i);
        c.poseDirty = false;
        compound->addChildShape(c.offset, c.shape.get());
    }
    if (b.solids.empty()) {
        // A body without solids still moves; a tiny point keeps its bounds sane, and the pair filter keeps it
        // out of every contact.
        if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(1e-3f);
        compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    }
    b.body->setCollisionShape(compound.get());
    b.shape = std::move(compound);
    b.mass = -1;  // force the mass properties to be applied
    ApplyBodyFields(b);
    for (ColliderData* t : b.triggers) PlaceLeaf(*t);
    b.rebuild = false;
}

void World::ApplyBodyFields(BodyData& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const bool massChanged = rb.Mass != b.mass || rb.IsKinematic != b.kinematic;
    if (massChanged) {
        if (b.inWorld) world_->removeRigidBody(&body);
        b.inWorld = false;
        b.mass = rb.Mass;
        b.kinematic = rb.IsKinematic;
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.kinematic) {
            body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            body.setCollisionFlags(flags);
            btScalar mass = std::max(rb.Mass, 1e-7f) * kMassScale;
            btVector3 inertia(mass, mass, mass);
            if (!b.solids.empty()) b.shape->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
        }
        body.updateInertiaTensor();
    }
    if (rb.Constraints != b.constraints) {
        b.constraints = rb.Constraints;
        const int c = rb.Constraints;
        using namespace RigidbodyConstraints;
        body.setLinearFactor(
            btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
        body.setAngularFactor(
            btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    }
    if (rb.UseGravity != b.useGravity || b.gravityVersion != gravityVersion || massChanged) {
        b.useGravity = rb.UseGravity;
        b.gravityVersion = gravityVersion;
        body.setGravity(b.useGravity && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    }
    if (rb.ContinuousDetection != b.continuous || massChanged) {
        b.continuous = rb.ContinuousDetection;
        float smallest = 1e30f;
        for (ColliderData* c : b.solids)
            smallest = std::min(smallest, c->isBox ? std::min({c->half.x, c->half.y, c->half.z}) : c->worldRadius);
        if (b.continuous && !b.solids.empty()) {
            body.setCcdMotionThreshold(smallest * 0.5f);
            body.setCcdSweptSphereRadius(smallest * 0.5f);
        } else {
            body.setCcdMotionThreshold(0);
        }
    }
    if (!b.inWorld) {
        world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        b.inWorld = true;
    }
}

void World::PollBody(BodyData& b) {
    const Rigidbody& rb = *b.rb;
    if (rb.Mass != b.mass || rb.IsKinematic != b.kinematic || rb.Constraints != b.constraints ||
        rb.UseGravity != b.useGravity || rb.ContinuousDetection != b.continuous || b.gravityVersion != gravityVersion)
        ApplyBodyFields(b);
}

// Moves the body to where its object now is. The velocity stays.
void World::Teleport(BodyData& b) {
    btTransform pose = ObjectPose(b.rb->Owner());
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    if (b.inWorld) world_->updateSingleAabb(b.body.get());
    b.poseDirty = false;
    FollowBody(b);
}

void World::FollowBody(BodyData& b) {
    for (ColliderData* t : b.triggers) {
        if (!t->leaf) continue;
        btTransform pose = b.body->getWorldTransform() * t->offset;
        t->leaf->setWorldTransform(pose);
        t->leaf->setInterpolationWorldTransform(pose);
        if (t->leaf->getBroadphaseHandle()) world_->updateSingleAabb(t->leaf.get());
    }
}

void World::Sync() {
    if (resetPending_ && colliders_.empty() && bodies_.empty()) {
        // An empty world starts afresh, so that a scene built again simulates bit for bit as before.
        DestroyWorld();
        touching_.clear();
        resetPending_ = false;
    }
    EnsureWorld();
    for (auto& [id, b] : bodies_)
        if (!b->body) RebuildBody(*b);
    if (order_.size() != colliders_.size()) {
        order_.clear();
        for (auto& [id, d] : colliders_) order_.push_back(d.get());
    }
    if (membershipAll_) {
        membershipAll_ = false;
        for (ColliderData* d : order_) UpdateMembership(*d);
    }
    for (ColliderData* d : order_) {
        PollFields(*d);
        if (d->rebuild) RebuildCollider(*d);
    }
    for (auto& [id, b] : bodies_) {
        // Moved first, so that a rebuilt compound measures its children from where the body now is.
        if (b->poseDirty) Teleport(*b);
        if (b->rebuild) {
            RebuildBody(*b);
        } else {
            PollBody(*b);
        }
    }
    for (ColliderData* d : order_) {
        if (d->poseDirty) {
            if (d->leaf) {
                PlaceLeaf(*d);
            } else if (d->body && d->childIndex >= 0) {
                // A solid that moved within its body: only its place in the compound changes.
                SceneObject& o = d->collider->Owner();
                btTransform pose(ToBt(o.Rotation()), ToBt(o.TransformPoint(d->collider->Center)));
                btTransform offset = d->body->body->getWorldTransform().inverse() * pose;
                d->center = d->collider->Center;
                if (!(offset == d->offset)) {
                    d->offset = offset;
                    static_cast<btCompoundShape*>(d->body->shape.get())->updateChildTransform(d->childIndex, offset);
                    if (d->body->inWorld) world_->updateSingleAabb(d->body->body.get());
                }
                d->poseDirty = false;
            }
        }
        if (d->refilter || refilterAll) {
            d->refilter = false;
            if (d->leaf)
                world_->refreshBroadphaseProxy(d->leaf.get());
            else if (d->body && d->body->inWorld)
                d->body->refilter = true;
        }
    }
    for (auto& [id, b] : bodies_) {
        if ((b->refilter || refilterAll) && b->inWorld) world_->refreshBroadphaseProxy(b->body.get());
        b->refilter = false;
    }
    refilterAll = false;
    changed_ = false;
}

void World::BeforeSteps() { Sync(); }

void World::Simulate(float step) {
    Sync();
    preStep_.clear();
    for (auto& [id, bp] : bodies_) {
        BodyData& b = *bp;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            if (b.hasMove || b.hasMoveRotation) {
                btTransform target = body.getWorldTransform();
                if (b.hasMove) target.setOrigin(b.movePosition);
                if (b.hasMoveRotation) target.setRotation(b.moveRotation);
                body.setWorldTransform(target);  // the step derives the velocity from the move
                b.hasMove = b.hasMoveRotation = false;
            }
            FollowBody(b);
            continue;
        }
        if (b.hasMove || b.hasMoveRotation) {
            btTransform target = body.getWorldTransform();
            if (b.hasMove) target.setOrigin(b.movePosition);
            if (b.hasMoveRotation) target.setRotation(b.moveRotation);
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            b.hasMove = b.hasMoveRotation = false;
            FollowBody(b);
        }
        // Drag as a share of the velocity lost per second, the same at any step length.
        btVector3 v = body.getLinearVelocity() * body.getLinearFactor();
        btVector3 w = body.getAngularVelocity() * body.getAngularFactor();
        v *= std::max(0.f, 1.f - b.rb->Drag * step);
        w *= std::max(0.f, 1.f - b.rb->AngularDrag * step);
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
        if (b.constraints & RigidbodyConstraints::FreezeAll) preStep_.emplace_back(&b, body.getWorldTransform());
    }
    SweepFastBodies(step);
    world_->stepSimulation(step, 0, step);
    for (auto& [id, bp] : bodies_) {
        auto& [normal, speed] = bp->bounce;
        if (speed <= 0) continue;
        btVector3 v = bp->body->getLinearVelocity();
        bp->body->setLinearVelocity(v + normal * (speed - v.dot(normal)));
        speed = 0;
    }
    // The solver's position correction can nudge frozen axes; put them back exactly.
    for (auto& [bp, before] : preStep_) {
        btRigidBody& body = *bp->body;
        btTransform t = body.getWorldTransform();
        btVector3 o = t.getOrigin();
        const int c = bp->constraints;
        using namespace RigidbodyConstraints;
        if (c & FreezePositionX) o.setX(before.getOrigin().x());
        if (c & FreezePositionY) o.setY(before.getOrigin().y());
        if (c & FreezePositionZ) o.setZ(before.getOrigin().z());
        t.setOrigin(o);
        if ((c & FreezeRotation) == FreezeRotation) t.setBasis(before.getBasis());
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    }
    WriteBack(step);
    CollectTouches();
}

// A fast body would sink deep into a floor before the solver sees the contact (a character lands at 14 units a
// second, a quarter unit per step). Its solid colliders are swept along the step's motion against static and
// kinematic solids first, and the part of the velocity that would carry it past the first surface is taken off.
void World::SweepFastBodies(float step) {
    struct Sweep : btCollisionWorld::ConvexResultCallback {
        World* w;
        const ColliderData* mover;
        btVector3 motion;
        btVector3 normal{0, 0, 0};
        bool hit = false;
        const ColliderData* surface = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (o->getUserIndex() == kLeafObject) {
                auto* d = static_cast<const ColliderData*>(o->getUserPointer());
                return d->IsStaticSolid() && w->Collides(*mover, *d);
            }
            auto* b = static_cast<const BodyData*>(o->getUserPointer());
            return b != mover->body && b->kinematic && !b->solids.empty();
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            const btCollisionObject* o = r.m_hitCollisionObject;
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderData* other = w->ColliderOfPoint(o, child);
            if (!other || !w->Collides(*mover, *other)) return m_closestHitFraction;
            if (r.m_hitFraction <= 1e-4f) return m_closestHitFraction;  // touching already: the solver's part
            btVector3 n =
                normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.dot(motion) > 0) n = -n;
            if (n.length2() < 1e-8f) return m_closestHitFraction;
            n.normalize();
            if (other->IsStaticSolid() && other->isBox) {
                btVector3 open;
                // Cast normals are rounded at edges; the box's own face is the surface that stops the body.
                if (w->Seam(*other, r.m_hitPointLocal, n, *mover, open) == SeamResult::Drop)
                    return m_closestHitFraction;
                n = open;
                if (n.dot(motion) >= 0) return m_closestHitFraction;
            }
            if (r.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = r.m_hitFraction;
                normal = n;
                hit = true;
                surface = other;
            }
            return m_closestHitFraction;
        }
    };
    for (auto& [id, bp] : bodies_) {
        BodyData& b = *bp;
        if (b.kinematic || b.solids.empty()) continue;
        btRigidBody& body = *b.body;
        btVector3 v = body.getLinearVelocity();
        btVector3 dv = (body.getTotalForce() * body.getInvMass() + body.getGravity()) * body.getLinearFactor() * step;
        btVector3 predicted = v + dv;
        btVector3 motion = predicted * step;
        if (motion.length() < kSweepDistance && !b.continuous) continue;
        float best = 1;
        btVector3 normal(0, 0, 0);
        float bounce = 0;
        for (ColliderData* c : b.solids) {
            Sweep s;
            s.w = this;
            s.mover = c;
            s.motion = motion;
            btTransform from = body.getWorldTransform() * c->offset;
            btTransform to = from;
            to.setOrigin(from.getOrigin() + motion);
            // Candidates by the bounds of the whole motion; cheaper than Bullet's ray walk of the tree.
            struct Near : btBroadphaseAabbCallback {
                Sweep* s;
                std::vector<btCollisionObject*> found;
                bool process(const btBroadphaseProxy* p) override {
                    if (s->needsCollision(const_cast<btBroadphaseProxy*>(p)))
                        found.push_back(static_cast<btCollisionObject*>(p->m_clientObject));
                    return true;
                }
            } near;
            near.s = &s;
            btVector3 min0, max0, min1, max1;
            c->shape->getAabb(from, min0, max0);
            c->shape->getAabb(to, min1, max1);
            min0.setMin(min1);
            max0.setMax(max1);
            broadphase_->aabbTest(min0, max0, near);
            std::sort(near.found.begin(), near.found.end(), [](const btCollisionObject* x, const btCollisionObject* y) {
                return x->getBroadphaseHandle()->m_uniqueId < y->getBroadphaseHandle()->m_uniqueId;
            });
            btVector3 startMin, startMax;
            c->shape->getAabb(from, startMin, startMax);
            const bool moverAligned = AxisAligned(from.getBasis());
            for (btCollisionObject* o : near.found) {
                // A box that the mover already overlaps (its floor) would only answer "touching at the start".
                if (moverAligned && o->getUserIndex() == kLeafObject &&
                    AxisAligned(o->getWorldTransform().getBasis())) {
                    btVector3 min, max;
                    o->getCollisionShape()->getAabb(o->getWorldTransform(), min, max);
                    if (TestAabbAgainstAabb2(startMin, startMax, min, max)) continue;
                }
                btCollisionWorld::objectQuerySingle(static_cast<btConvexShape*>(c->shape.get()), from, to, o,
                                                    o->getCollisionShape(), o->getWorldTransform(), s, 0);
            }
            if (s.hit && s.m_closestHitFraction < best) {
                best = s.m_closestHitFraction;
                normal = s.normal;
                const PhysicsMaterial& a = c->collider->Material;
                const PhysicsMaterial& b = s.surface->collider->Material;
                bounce = PhysicsMaterial::Combine(a.Bounciness, a.BounceCombine, b.Bounciness, b.BounceCombine);
            }
        }
        if (best >= 1) continue;
        btScalar approach = predicted.dot(normal);
        if (approach >= 0) continue;
        body.setLinearVelocity(v - normal * (approach * (1 - best)));
        // The solver will see a touching contact with no speed left to bounce with; the bounce comes after the step.
        if (bounce > 0) b.bounce = {normal, -approach * bounce};
    }
}

// Writes body poses back to their objects, deepest first: a body under another body moves with its own step and is
// then carried by its parent's.
void World::WriteBack(float) {
    std::vector<std::pair<int, BodyData*>> order;
    order.reserve(bodies_.size());
    for (auto& [id, b] : bodies_) {
        int depth = 0;
        for (const SceneObject* o = b->rb->Owner().Parent(); o; o = o->Parent()) ++depth;
        order.emplace_back(-depth, b.get());
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : order) {
        SceneObject& o = b->rb->Owner();
        const btTransform& t = b->body->getWorldTransform();
        writingBack_ = b;
        if ((b->constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation)
            o.SetPosition(ToVec(t.getOrigin()));
        else
            o.SetPositionAndRotation(ToVec(t.getOrigin()), ToQuat(t.getRotation()));
        writingBack_ = nullptr;
        FollowBody(*b);
    }
}

// ---- Filtering ----

bool World::Collides(const ColliderData& a, const ColliderData& b) const {
    if (a.body && a.body == b.body) return false;
    if (&a.collider->Owner() == &b.collider->Owner()) return false;
    if (!(layerMasks[a.layer] & (1u << b.layer))) return false;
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

void World::CollectTouches() {
    std::map<PairKey, Touch> now;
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
            PairKey key{std::min(c0->id, c1->id), std::max(c0->id, c1->id), trigger};
            Touch& t = now[key];
            if (t.points == 0) {
                t.a = Ref<Collider>(firstIs0 ? c0->collider : c1->collider);
                t.b = Ref<Collider>(firstIs0 ? c1->collider : c0->collider);
                auto velocity = [](const ColliderData* c) {
                    return c->body && c->body->body ? ToVec(c->body->body->getLinearVelocity()) : Vec3(0);
                };
                t.velocityA = velocity(firstIs0 ? c0 : c1);
                t.velocityB = velocity(firstIs0 ? c1 : c0);
            }
            // Bullet's normal points from body 1 to body 0.
            Vec3 n = ToVec(cp.m_normalWorldOnB);
            t.normal += firstIs0 ? n : -n;
            t.point += ToVec((cp.m_positionWorldOnA + cp.m_positionWorldOnB) * 0.5f);
            ++t.points;
        }
    }
    for (auto& [key, t] : now) {
        t.point /= static_cast<float>(t.points);
        t.normal = Normalized(t.normal);
    }
    reports_.clear();
    for (auto& [key, t] : now) reports_.push_back({key, t, touching_.count(key) ? 1 : 0});
    for (auto& [key, t] : touching_)
        if (!now.count(key) && !IsIgnored(key.a, key.b)) reports_.push_back({key, t, 2});
    touching_ = std::move(now);
}

void World::ReportContacts() {
    // Handlers may destroy objects, switch layers or add colliders: deliver over a copy and check every target.
    auto reports = std::move(reports_);
    reports_.clear();
    for (const Report& r : reports) Deliver(r.key, r.touch, r.kind);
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
        std::vector<Ref<Component>> targets;
        targets.reserve(owner.Components().size());
        for (auto& comp : owner.Components()) targets.emplace_back(comp.get());
        using Handler = void (Component::*)(const Contact&);
        static constexpr Handler kTrigger[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                               &Component::OnTriggerExit};
        static constexpr Handler kSolid[] = {&Component::OnContactEnter, &Component::OnContactStay,
                                             &Component::OnContactExit};
        Handler h = key.trigger ? kTrigger[kind] : kSolid[kind];
        for (auto& ref : targets) {
            Component* comp = ref.Get();
            if (!comp) continue;
            if (!owner.IsAlive() || !owner.ActiveInHierarchy()) return;
            Runtime::Guard("contact report", [&] { (comp->*h)(contact); });
        }
    };
    send(t.a, t.b, t.normal, t.velocityA - t.velocityB);
    send(t.b, t.a, -t.normal, t.velocityB - t.velocityA);
}

}  // namespace zn::physics
