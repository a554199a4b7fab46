/*
 * Connects the collider and rigidbody components to the shared physics World and computes the
 * colliders' world-space shapes. Enabling registers a component with the World and starts
 * transform watching; from then on transform changes are passed on, until disabling undoes both
 * steps in reverse. Collider geometry is worked out from the owner's transform on each call and
 * needs no registration. Rigidbody calls look up their Bullet body each time, so without one the
 * getters fall back and the setters do nothing.
 */
#include <algorithm>

#include "engine/core/Check.h"
#include "engine/physics/PhysicsWorldPrivate.h"

namespace zn {
using physics::ToBt;
using physics::ToVec;
using physics::World;

float PhysicsMaterial::Combine(float a, PhysicsCombine ruleA, float b, PhysicsCombine ruleB) {
    // The enum's numeric order is the precedence, so renumbering it changes results. Average 0.6
    // against Multiply 0.5 takes max(0, 2), Multiply, and gives 0.3.
    switch (std::max(ruleA, ruleB)) {
        case PhysicsCombine::Minimum:
            return std::min(a, b);
        case PhysicsCombine::Multiply:
            return a * b;
        case PhysicsCombine::Maximum:
            return std::max(a, b);
        case PhysicsCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

// ---- Colliders ----

void Collider::OnEnable() {
    WatchTransform(true);
    World::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    // Ignored pairs survive a disabled component but not a deactivated or destroyed object.
    const bool forget = IsDestroyed() || !Owner().ActiveInHierarchy();
    World::Get().RemoveCollider(*this, forget);
    WatchTransform(false);
}

void Collider::OnTransformChanged() { World::Get().ColliderMoved(*this); }

Rigidbody* Collider::AttachedRigidbody() const {
    // For a registered collider the World's record decides, even when it says static; the walk up
    // the parents serves only colliders the World does not hold.
    if (auto* d = World::Get().Find(*this)) return d->body ? d->body->rb : nullptr;
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

namespace {
Bounds OrientedBounds(Vec3 center, Quat rotation, Vec3 half) {
    glm::mat3 r = glm::mat3_cast(rotation);
    // Each world axis sums what the three turned half-axes reach along it: half sizes of 1 turned
    // 45 degrees about y give x and z extents of about 1.41, and y stays 1.
    Vec3 e = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
    return {center, e};
}
}  // namespace

// The absolute value keeps mirrored scales usable: ClosestPoint clamps between -h and h, which
// needs h non-negative.
Vec3 BoxCollider::WorldHalfSize() const { return glm::abs(Size * Owner().LossyScale()) * 0.5f; }
Vec3 BoxCollider::WorldCenter() const { return Owner().TransformPoint(Center); }

Bounds BoxCollider::WorldBounds() const { return OrientedBounds(WorldCenter(), Owner().Rotation(), WorldHalfSize()); }

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
    Quat r = Owner().Rotation();
    Vec3 c = WorldCenter();
    Vec3 h = WorldHalfSize();
    // Only rotation and position are undone here, as the half size already contains the scale.
    Vec3 local = glm::inverse(r) * (point - c);
    return c + r * glm::clamp(local, -h, h);
}

float SphereCollider::WorldRadius() const {
    Vec3 s = glm::abs(Owner().LossyScale());
    return std::abs(Radius) * std::max({s.x, s.y, s.z});
}
Vec3 SphereCollider::WorldCenter() const { return Owner().TransformPoint(Center); }

Bounds SphereCollider::WorldBounds() const { return {WorldCenter(), Vec3(WorldRadius())}; }

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
    Vec3 c = WorldCenter();
    Vec3 d = point - c;
    float r = WorldRadius();
    float len = glm::length(d);
    // The inside test also guards the division: past it, len is greater than a radius that is
    // never negative, so it cannot be zero.
    return len <= r ? point : c + d * (r / len);
}

// ---- Rigidbody ----

void Rigidbody::OnEnable() {
    WatchTransform(true);
    World::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    World::Get().RemoveBody(*this);
    WatchTransform(false);
}

void Rigidbody::OnTransformChanged() { World::Get().BodyMoved(*this); }

Vec3 Rigidbody::Velocity() const {
    btRigidBody* b = World::Get().BodyOf(*this);
    return b ? ToVec(b->getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 v) {
    btRigidBody* b = World::Get().BodyOf(*this);
    if (!b || IsKinematic) return;
    // Bullet's setter does not apply the linear factor itself, so it is multiplied in to keep
    // locked axes still.
    b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
}

Vec3 Rigidbody::AngularVelocity() const {
    btRigidBody* b = World::Get().BodyOf(*this);
    return b ? ToVec(b->getAngularVelocity()) : Vec3(0);
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    btRigidBody* b = World::Get().BodyOf(*this);
    if (!b || IsKinematic) return;
    b->setAngularVelocity(ToBt(w) * b->getAngularFactor());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = World::Get().BodyOf(*this);
    if (!b || IsKinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f * physics::kMassScale);
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies by the inverse mass when it integrates, which cancels this
            // division: with inverse mass 0.5, an acceleration of 3 becomes a force of 6 and again
            // 3.
            b->applyCentralForce(f / b->getInvMass());
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f * physics::kMassScale);
            break;
        case ForceMode::VelocityChange:
            b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
            break;
    }
}

void Rigidbody::MovePosition(Vec3 position) {
    World& w = World::Get();
    if (!w.BodyOf(*this)) return;
    physics::BodyData* d = w.Find(*this);
    // Only records the target; the body's pose is unchanged on return, and a later call overwrites
    // a target still waiting.
    d->hasMove = true;
    d->movePosition = ToBt(position);
}

Vec3 Rigidbody::Position() const {
    btRigidBody* b = World::Get().BodyOf(*this);
    return b ? ToVec(b->getWorldTransform().getOrigin()) : Owner().Position();
}

Quat Rigidbody::Rotation() const {
    btRigidBody* b = World::Get().BodyOf(*this);
    return b ? physics::ToQuat(b->getWorldTransform().getRotation()) : Owner().Rotation();
}

}  // namespace zn
