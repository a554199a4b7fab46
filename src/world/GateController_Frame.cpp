#include "utility/NotBuilt.h"
#include "world/GateController.h"

void GateController::OnFrame() { NotBuilt("GateController::OnFrame"); }

void GateController::UpdateActiveObjects() { NotBuilt("GateController::UpdateActiveObjects"); }

zn::Routine GateController::SpawnerPass() {
    NotBuilt("GateController::SpawnerPass");
    co_return;
}

void GateController::CullByDistance() { NotBuilt("GateController::CullByDistance"); }
