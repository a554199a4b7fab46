#pragma once
// Colliders: boxes and spheres, solid or trigger, scaled by the transform's lossy scale. A collider belongs to the
// nearest Rigidbody at or above its object, whose body it shapes together with its siblings; without one it is
// static. Fields may be changed at any time, also during play: size, centre, trigger flag, material and the
// object's layer are read again before every step. Transforms reach queries at once.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zn {

class Rigidbody;

// How the values of two touching materials make one. When the two colliders ask for different rules, the later
// one in this list wins: Average, Minimum, Multiply, Maximum.
#define ZN_PHYSICS_COMBINE(X) X(Average, 0) X(Minimum, 1) X(Multiply, 2) X(Maximum, 3)
ZN_ENUM(PhysicsCombine, int, ZN_PHYSICS_COMBINE)

// Friction and bounce of a surface. Static friction holds a resting contact, dynamic friction a sliding one.
struct PhysicsMaterial {
    float StaticFriction = 0.6f;
    float DynamicFriction = 0.6f;
    float Bounciness = 0;
    PhysicsCombine FrictionCombine = PhysicsCombine::Average;
    PhysicsCombine BounceCombine = PhysicsCombine::Average;

    bool operator==(const PhysicsMaterial&) const = default;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("StaticFriction", &PhysicsMaterial::StaticFriction)("DynamicFriction", &PhysicsMaterial::DynamicFriction)(
            "Bounciness", &PhysicsMaterial::Bounciness)("FrictionCombine", &PhysicsMaterial::FrictionCombine)(
            "BounceCombine", &PhysicsMaterial::BounceCombine);
    }

    // The combined value of two materials' values under their rules.
    static float Combine(float a, PhysicsCombine ruleA, float b, PhysicsCombine ruleB);
};

class Collider : public Component {
public:
    bool IsTrigger = false;
    Vec3 Center{0};  // in the object's local space
    PhysicsMaterial Material;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("IsTrigger", &Collider::IsTrigger)("Center", &Collider::Center)("Material", &Collider::Material);
    }

    // The world-space box around the collider, up to date with the transform as written.
    virtual zn::Bounds WorldBounds() const = 0;
    // The body this collider belongs to, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // The point of the collider nearest to `point` (the point itself when inside).
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    zn::Bounds Bounds() const { return WorldBounds(); }
};

class BoxCollider final : public Collider {
public:
    Vec3 Size{1};

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Collider::DescribeFields(f);
        f("Size", &BoxCollider::Size);
    }
    zn::Bounds WorldBounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    // The box's half size in world units, and its world pose.
    Vec3 WorldHalfSize() const;
    Vec3 WorldCenter() const;
};

class SphereCollider final : public Collider {
public:
    float Radius = 0.5f;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Collider::DescribeFields(f);
        f("Radius", &SphereCollider::Radius);
    }
    zn::Bounds WorldBounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    // The radius grows with the largest axis of the lossy scale.
    float WorldRadius() const;
    Vec3 WorldCenter() const;
};

}  // namespace zn
