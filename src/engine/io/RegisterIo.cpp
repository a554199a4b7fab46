#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterIoComponents() {}
}  // namespace zn
