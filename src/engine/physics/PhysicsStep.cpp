#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldPrivate.h"

namespace zn::physics {
namespace {

// A body that moves farther than this in one step is swept along its motion first (see SweepFastBodies).
constexpr float kSweepDistance = 0.05f;

}  // namespace

bool AxisAligned(const btMatrix3x3& m) {
    for (int i = 0; i < 3; ++i) {
        const btVector3 row = m.getRow(i);
        if (std::max({std::abs(row.x()), std::abs(row.y()), std::abs(row.z())}) < 0.99999f) return false;
    }
    return true;
}

void World::Simulate(float step) {
    Sync();
    preStep_.clear();
    for (auto& [id, bp] : bodies_) {
        BodyData& b = *bp;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            if (b.hasMove) {
                btTransform target = body.getWorldTransform();
                target.setOrigin(b.movePosition);
                body.setWorldTransform(target);  // the step derives the velocity from the move
                b.hasMove = false;
            }
            FollowBody(b);
            continue;
        }
        if (b.hasMove) {
            btTransform target = body.getWorldTransform();
            target.setOrigin(b.movePosition);
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            b.hasMove = false;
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

}  // namespace zn::physics
