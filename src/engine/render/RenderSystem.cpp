#include "engine/scene/Systems.h"

namespace zn::systems {
void Draw() {}
void SceneUnloading() {}
}  // namespace zn::systems
