#include "world/RegisterWorld.h"

#include "engine/scene/ComponentType.h"
#include "world/MoveBoxObj.h"
#include "world/MovePlatform.h"

void RegisterWorldComponents() {
    zn::ComponentType::Register<MoveBoxObj>("MoveBoxObj");
    zn::ComponentType::Register<MovePlatform>("MovePlatform");
}
