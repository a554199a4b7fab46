/*
 * Keeps a Bullet world matched to the scene's colliders and rigid bodies. Registering or moving a
 * component mostly just sets flags; Sync later compares the component fields with the copies in
 * ColliderData and BodyData and rebuilds or moves what differs. A solid under a body becomes a
 * child of that body's compound shape, while triggers and colliders without a body get a collision
 * object of their own, the leaf. Removal does not wait for Sync: it takes the Bullet objects out
 * at once.
 */
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldPrivate.h"

namespace zn::physics {

// ---- The world ----

World& World::Get() {
    static World w;
    return w;
}

World::World() {
    for (auto& m : layerMasks) m = 0xffffffffu;
    // These Bullet hooks are process-wide globals, so setting them here also covers a world that
    // EnsureWorld builds anew later.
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

// Does nothing once the world exists, so Sync can call it every time. Each part is built after the
// parts it is handed.
void World::EnsureWorld() {
    if (world_) return;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    dispatcher_->setNearCallback(&NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<PairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity));
    // With this off Bullet refreshes the bounds of active objects only, so code that moves a
    // sleeping leaf has to call updateSingleAabb itself.
    world_->setForceUpdateAllAabbs(false);
    // Deterministic order: no randomised solver order, no sleeping.
    world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

// The world goes first because it holds raw pointers to the other parts. Both callers arrive with
// colliders_ and bodies_ empty, so no leaf or body is left holding a broadphase handle.
void World::DestroyWorld() {
    world_.reset();
    solver_.reset();
    filter_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

// The pointer is good only until Sync replaces an emptied world, so ask again rather than keep it.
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

// A solid in a compound has no leaf, so its pose is the body's pose times its offset. A collider
// without a body stores its full world pose in offset.
btTransform ColliderData::WorldPose() const {
    if (leaf) return leaf->getWorldTransform();
    if (body && body->body) return body->body->getWorldTransform() * offset;
    return offset;
}

// Scale is left out because a Bullet transform is rigid; RebuildCollider works it into the shape's
// size instead.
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
    // Sync refills order_ when its size differs from that of colliders_. Clearing it matters
    // because one removal plus one addition would leave the sizes equal and a stale pointer in the
    // list.
    order_.clear();
    changed_ = true;
    UpdateMembership(*raw);
}

void World::RemoveCollider(Collider& c, bool forgetIgnores) {
    ColliderData* d = Find(c);
    if (!d) return;
    // Copied now, because erasing from colliders_ destroys d while the id is still needed below.
    const int id = d->id;
    RemoveFromWorld(*d);
    byCollider_.erase(&c);
    colliders_.erase(id);
    order_.clear();
    changed_ = true;
    resetPending_ = true;
    // A collider that goes away ends its contacts silently.
    std::erase_if(touching_, [id](const auto& entry) { return entry.first.a == id || entry.first.b == id; });
    // Ignored pairs are stored by instance id, so those kept here outlive the ColliderData and
    // match again if the same collider is added back.
    if (forgetIgnores)
        for (auto it = ignored_.begin(); it != ignored_.end();)
            it = (it->first == id || it->second == id) ? ignored_.erase(it) : std::next(it);
}

// Only flags the collider; Sync reads the pose, so several moves between two syncs cost one
// update.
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
    // The new body may take over colliders anywhere below its object, so Sync looks up the
    // membership of every collider again.
    membershipAll_ = true;
    changed_ = true;
}

void World::RemoveBody(Rigidbody& rb) {
    BodyData* b = Find(rb);
    if (!b) return;
    // A copy, since RemoveFromWorld erases each collider from the very lists being walked. It also
    // needs c->body to find those lists, so the pointer is cleared only afterwards.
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
    // The freed colliders may now belong to a body higher up the hierarchy.
    membershipAll_ = true;
    changed_ = true;
}

void World::BodyMoved(Rigidbody& rb) {
    BodyData* b = Find(rb);
    // The pose WriteBack is writing came from this body, so it must not return as a teleport. A
    // move reported for another body meanwhile still counts.
    if (!b || writingBack_ == b) return;
    b->poseDirty = true;
    changed_ = true;
}

btRigidBody* World::BodyOf(const Rigidbody& rb) {
    BodyData* b = Find(rb);
    if (!b) return nullptr;
    // A body added since the last Sync has no btRigidBody yet, so it is built on demand. Null is
    // returned only for an unregistered component.
    if (!b->body) Sync();
    return b->body.get();
}

// The nearest enabled body at or above the collider's object. Asked whenever a collider moves, so the bodies are
// found by their component type rather than by a cast of every component of every object above.
void World::UpdateMembership(ColliderData& d) {
    static const ComponentType& bodyType = ComponentType::Of<Rigidbody>();
    BodyData* found = nullptr;
    // A Rigidbody that is not registered does not end the walk: Find gives null and the search
    // goes on to the parent.
    for (const SceneObject* o = &d.collider->Owner(); o && !found; o = o->Parent())
        if (auto* rb = static_cast<Rigidbody*>(o->GetComponent(bodyType))) found = Find(*rb);
    // The collider leaves its old body before d.body changes, because RemoveFromWorld uses that
    // pointer. It joins the new body's lists only in RebuildCollider.
    if (found != d.body) {
        RemoveFromWorld(d);
        d.body = found;
        d.rebuild = true;
    }
}

void World::RemoveFromWorld(ColliderData& d) {
    // Counts changes to the static solids, so anything worked out at an older number is out of
    // date. The leaf must still exist for this test.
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
        // Losing a solid changes the compound, which holds a raw pointer to the shape freed below.
        // The Sync that opens Simulate replaces the compound before the step uses it. A trigger is
        // not part of the compound, so the body needs no rebuild for it.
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
    // Parent and scale are looked up only for colliders flagged as moved, which spares the walk up
    // the hierarchy for the rest.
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
        // Signs are dropped and flat sides get a minimum thickness: size (2, -1, 0) at scale 1
        // gives half extents (1, 0.5, 0.0001).
        d.half = glm::max(glm::abs(d.size) * s * 0.5f, Vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBt(d.half));
        float smallest = std::min({d.half.x, d.half.y, d.half.z});
        // The margin must not swallow a thin box: a smallest half extent of 0.1 gives 0.025, while
        // 0.5 would give 0.125 and is capped at 0.04.
        box->setMargin(std::min(0.04f, smallest * 0.25f));
        d.shape = std::move(box);
    } else {
        d.radius = static_cast<SphereCollider&>(c).Radius;
        // A sphere cannot be stretched, so the largest axis scale counts: radius 0.5 at scale (1,
        // 3, 2) becomes 1.5.
        d.worldRadius = std::max(std::abs(d.radius) * std::max({s.x, s.y, s.z}), 1e-4f);
        d.shape = std::make_unique<btSphereShape>(d.worldRadius);
    }
    d.shape->setUserPointer(&d);
    d.rebuild = false;
    d.poseDirty = true;
    // A solid under a body stops here without a leaf; RebuildBody, later in the same Sync,
    // measures its offset and adds it to the compound. Sorting by id keeps the child order
    // independent of the order of rebuilds.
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
    // Only a trigger can still have a body at this point. It moves with that body, so it is
    // kinematic rather than static.
    int flags = d.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    d.leaf->setCollisionFlags(flags);
    // Static solids sleep: Bullet then leaves their bounds alone, and PlaceLeaf updates them when they move.
    d.leaf->setActivationState(d.IsStaticSolid() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    if (d.body) d.body->triggers.push_back(&d);
    // Placed before it is added, so that its first broadphase bounds are taken at the right pose.
    PlaceLeaf(d);
    world_->addCollisionObject(d.leaf.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// Puts a leaf where its object is, or where its body is for a trigger that follows one.
void World::PlaceLeaf(ColliderData& d) {
    SceneObject& o = d.collider->Owner();
    btTransform pose(ToBt(o.Rotation()), ToBt(o.TransformPoint(d.collider->Center)));
    d.center = d.collider->Center;
    if (d.body && d.body->body) {
        // Kept relative to the body so that FollowBody can move the trigger later without reading
        // the scene.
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
    // The body is out of the world while its shape changes; ApplyBodyFields adds it back at the
    // end.
    if (b.inWorld) world_->removeRigidBody(b.body.get());
    b.inWorld = false;
    SceneObject& o = b.rb->Owner();
    btTransform pose = ObjectPose(o);
    // The btRigidBody is made once and kept through later rebuilds, so a dynamic body keeps its
    // velocity and pointers from BodyOf stay good.
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kBodyObject);
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->setActivationState(DISABLE_DEACTIVATION);
        // Otherwise addRigidBody would overwrite the body's own gravity, which depends on
        // UseGravity, with the world's.
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Simulate applies Drag and AngularDrag itself, so Bullet's damping would slow the body
        // twice.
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
        // Sync uses this index to move a single child, so it must match the order of the
        // addChildShape calls.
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
    // The body gets the new compound before the assignment below frees the old one.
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
        // Bullet sorts bodies into static and moving ones when they are added, so a change of mass
        // or kinematic state needs a removal first and a fresh add at the end.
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
            // Bullet takes a mass of zero as immovable, so a dynamic body is held just above it.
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
        // A frozen axis gets factor 0: with FreezePositionY the factor is (1, 0, 1), and a
        // velocity of (3, -2, 1) becomes (3, 0, 1) below.
        body.setLinearFactor(
            btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
        body.setAngularFactor(
            btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    }
    // massChanged counts here because switching to or from kinematic changes the gravity even when
    // UseGravity stays the same.
    if (rb.UseGravity != b.useGravity || b.gravityVersion != gravityVersion || massChanged) {
        b.useGravity = rb.UseGravity;
        b.gravityVersion = gravityVersion;
        body.setGravity(b.useGravity && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    }
    // RebuildBody forces massChanged, so a new set of solids also renews the smallest size. A
    // smallest half extent of 0.5 gives a threshold and swept radius of 0.25.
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
    // This must test each field that ApplyBodyFields reacts to; one left out would take effect
    // only at some later rebuild.
    if (rb.Mass != b.mass || rb.IsKinematic != b.kinematic || rb.Constraints != b.constraints ||
        rb.UseGravity != b.useGravity || rb.ContinuousDetection != b.continuous || b.gravityVersion != gravityVersion)
        ApplyBodyFields(b);
}

// Moves the body to where its object now is. The velocity stays.
void World::Teleport(BodyData& b) {
    btTransform pose = ObjectPose(b.rb->Owner());
    b.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // moving both makes the jump without adding speed.
    b.body->setInterpolationWorldTransform(pose);
    if (b.inWorld) world_->updateSingleAabb(b.body.get());
    b.poseDirty = false;
    FollowBody(b);
}

// Solids move with the compound, but a trigger's leaf is a separate object and must be carried
// along whenever the body's pose changes.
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
    // Bodies come first because PlaceLeaf measures a trigger's offset from its body, which must
    // exist by then.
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
    // Runs before the body loop, so that the lists of solids are settled when the compounds are
    // built.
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
        // Rebuilds above have already cleared this flag, so only colliders that moved without
        // being rebuilt are left.
        if (d->poseDirty) {
            if (d->leaf) {
                PlaceLeaf(*d);
            } else if (d->body && d->childIndex >= 0) {
                // A solid that moved within its body: only its place in the compound changes.
                SceneObject& o = d->collider->Owner();
                btTransform pose(ToBt(o.Rotation()), ToBt(o.TransformPoint(d->collider->Center)));
                btTransform offset = d->body->body->getWorldTransform().inverse() * pose;
                d->center = d->collider->Center;
                // If the body and its collider moved together and the offset comes out the same,
                // the compound stays untouched.
                if (!(offset == d->offset)) {
                    d->offset = offset;
                    static_cast<btCompoundShape*>(d->body->shape.get())->updateChildTransform(d->childIndex, offset);
                    if (d->body->inWorld) world_->updateSingleAabb(d->body->body.get());
                }
                d->poseDirty = false;
            }
        }
        // Bullet keeps the pairs it has already filtered, so a new layer counts only after a
        // refresh. A solid passes the request to its body, which is then refreshed once however
        // many solids asked.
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

}  // namespace zn::physics
