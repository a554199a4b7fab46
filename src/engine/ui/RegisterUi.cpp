#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterUiComponents() {}
}  // namespace zn
