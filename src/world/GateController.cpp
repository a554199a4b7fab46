#include "world/GateController.h"

#include "utility/NotBuilt.h"

MapBlockCtr* GateController::GetPlayerInArea() {
    NotBuilt("GateController::GetPlayerInArea");
    return nullptr;
}

void GateController::UpdateActiveObjects() { NotBuilt("GateController::UpdateActiveObjects"); }
