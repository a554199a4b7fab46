// Cloning: to be written.
#include "engine/core/Check.h"
#include "engine/scene/SceneObject.h"

namespace zn {
SceneObject& SceneObject::Clone(const SceneObject&, SceneObject*, bool) { Fail("cloning is not built yet"); }
SceneObject& SceneObject::Clone(const SceneObject&, Vec3, Quat, SceneObject*) { Fail("cloning is not built yet"); }
}  // namespace zn
