#include "utility/NotBuilt.h"
#include "world/GateController.h"

void GateController::BossBattleStart() { NotBuilt("GateController::BossBattleStart"); }

void GateController::BossBattleTimeEnd() { NotBuilt("GateController::BossBattleTimeEnd"); }

void GateController::BossBattleEnd(Model::Entity::LicenseType, int) { NotBuilt("GateController::BossBattleEnd"); }
