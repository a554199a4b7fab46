#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterSceneComponents() {}
}  // namespace zn
