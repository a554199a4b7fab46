#include "utility/NotBuilt.h"
#include "world/GateController.h"

void GateController::OnCreate() { NotBuilt("GateController::OnCreate"); }

void GateController::OnFirstFrame() { NotBuilt("GateController::OnFirstFrame"); }

zn::Routine GateController::LoadGate() {
    NotBuilt("GateController::LoadGate");
    co_return;
}

void GateController::BuildObjectRegistry() { NotBuilt("GateController::BuildObjectRegistry"); }

void GateController::CreateGateMap() { NotBuilt("GateController::CreateGateMap"); }

void GateController::CollectPlants() { NotBuilt("GateController::CollectPlants"); }

void GateController::LoadGateComplated() { NotBuilt("GateController::LoadGateComplated"); }

void GateController::OnTransitionHidden() { NotBuilt("GateController::OnTransitionHidden"); }
