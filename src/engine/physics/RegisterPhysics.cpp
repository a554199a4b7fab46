#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterPhysicsComponents() {}
}  // namespace zn
