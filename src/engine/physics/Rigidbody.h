#pragma once
// A rigid body: the colliders at and below its object (down to the next body) move together under it. Bodies
// never sleep. Fields may be changed at any time; they are applied before the next step.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zn {

// How AddForce reads its vector. Force and Acceleration act over the next step only; Impulse and VelocityChange
// change the velocity at once.
#define ZN_FORCE_MODE(X) X(Force, 0) X(Impulse, 1) X(VelocityChange, 2) X(Acceleration, 5)
ZN_ENUM(ForceMode, int, ZN_FORCE_MODE)

// Bits of Rigidbody::Constraints.
namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 2;
constexpr int FreezePositionY = 4;
constexpr int FreezePositionZ = 8;
constexpr int FreezeRotationX = 16;
constexpr int FreezeRotationY = 32;
constexpr int FreezeRotationZ = 64;
constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody final : public Component {
public:
    float Mass = 1;
    float Drag = 0;  // share of the linear velocity lost per second
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool IsKinematic = false;  // moved by its transform or MovePosition only, pushes but is never pushed
    int Constraints = 0;       // RigidbodyConstraints bits
    // Sweeps the body's solid colliders along their motion every step, not only when they move fast.
    bool ContinuousDetection = false;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Mass", &Rigidbody::Mass)("Drag", &Rigidbody::Drag)("AngularDrag", &Rigidbody::AngularDrag)(
            "UseGravity", &Rigidbody::UseGravity)("IsKinematic", &Rigidbody::IsKinematic)(
            "Constraints", &Rigidbody::Constraints)("ContinuousDetection", &Rigidbody::ContinuousDetection);
    }

    Vec3 Velocity() const;
    void SetVelocity(Vec3 v);
    Vec3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vec3 w);

    // Force: dv = F × step / mass in the next step only, even when the velocity is set after this call.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    // For kinematic bodies: the position to reach in the next step, with the velocity that takes it there.
    void MovePosition(Vec3 position);

    // The pose of the body as the simulation has it.
    Vec3 Position() const;
    Quat Rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
};

}  // namespace zn
