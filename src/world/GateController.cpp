/*
 * Each of these methods reports its own name through NotBuilt, and the two lookups then return
 * null.
 */
#include "world/GateController.h"

#include "utility/NotBuilt.h"

MapBlockCtr* GateController::GetPlayerInArea() {
    NotBuilt("GateController::GetPlayerInArea");
    return nullptr;
}

MapBlockCtr* GateController::GetPlayerInAreaX() {
    NotBuilt("GateController::GetPlayerInAreaX");
    return nullptr;
}

void GateController::UpdateActiveObjects() { NotBuilt("GateController::UpdateActiveObjects"); }
