#pragma once
// Small geometry shared by the missile's set-up and flight.
#include "engine/core/Math.h"

namespace zn {
class Rigidbody;
class SceneObject;
}  // namespace zn

namespace missile_geometry {

// The unsigned angle in degrees between +x and v, 0 to 180; 0 for a zero vector.
float AngleFromRight(zn::Vec3 v);
// The same, but 360 minus it when v points down.
float FullAngleFromRight(zn::Vec3 v);
bool IsFinite(zn::Vec3 v);
// The missile's rigid body; a new one has no drag and the given gravity.
zn::Rigidbody& BodyOf(zn::SceneObject& obj, bool useGravity);

}  // namespace missile_geometry
