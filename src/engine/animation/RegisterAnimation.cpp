#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterAnimationComponents() {}
}  // namespace zn
