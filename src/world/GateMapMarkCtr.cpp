#include "world/GateMapMarkCtr.h"

#include "utility/NotBuilt.h"

GateMapMarkCtr* GateMapMarkCtr::GetInstance() {
    NotBuilt("GateMapMarkCtr::GetInstance");
    return nullptr;
}

void GateMapMarkCtr::AddCanPickUpProps(const zn::Ref<zn::SceneObject>&, std::string_view) {
    NotBuilt("GateMapMarkCtr::AddCanPickUpProps");
}
