#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"
#include "world/GateController.h"

namespace Model::Logic {

std::shared_ptr<Entity::EGate> LMapStatus::GetCurrentGate() { return CurrentGate; }

GateController* LMapStatus::GetCurrentGateController() { return GateObjController.Get(); }

void LMapStatus::SetCurrentStage(const std::string&) { NotBuilt("LMapStatus::SetCurrentStage"); }

void LMapStatus::SetCurrentGateState() { NotBuilt("LMapStatus::SetCurrentGateState"); }

void LMapStatus::SetCurrentStageController() { NotBuilt("LMapStatus::SetCurrentStageController"); }

void LMapStatus::EnterGate(const std::string&, zn::Vec3, const std::optional<std::string>&, bool, bool, bool) {
    NotBuilt("LMapStatus::EnterGate");
}

void LMapStatus::WarpGateStart(int, zn::Vec3, bool, bool, const std::optional<std::string>&, const std::string&) {
    NotBuilt("LMapStatus::WarpGateStart");
}

void LMapStatus::WarpGatePlayerGo() { NotBuilt("LMapStatus::WarpGatePlayerGo"); }

void LMapStatus::WarpGateEnd() { NotBuilt("LMapStatus::WarpGateEnd"); }

void LMapStatus::ChangeGate(const std::string&) { NotBuilt("LMapStatus::ChangeGate"); }

void LMapStatus::UnLoadGates() { NotBuilt("LMapStatus::UnLoadGates"); }

}  // namespace Model::Logic
