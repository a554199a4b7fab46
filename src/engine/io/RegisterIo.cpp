#include "engine/io/Video.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterIoComponents() { ComponentType::Register<VideoPlayer>("VideoPlayer"); }
}  // namespace zn
