#include "utility/NotBuilt.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"

zn::Rect GateController::GetMapArea() {
    NotBuilt("GateController::GetMapArea");
    return {};
}

MapBlockCtr* GateController::GetPlayerInArea() {
    NotBuilt("GateController::GetPlayerInArea");
    return nullptr;
}

MapBlockCtr* GateController::GetPlayerInAreaX() {
    NotBuilt("GateController::GetPlayerInAreaX");
    return nullptr;
}
