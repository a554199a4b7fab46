#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterRenderComponents() {}
}  // namespace zn
