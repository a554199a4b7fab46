#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"
#include "world/GateController.h"

namespace Model::Logic {

void LMapStatus::InitGate(GateController&, std::vector<int>&) { NotBuilt("LMapStatus::InitGate"); }

void LMapStatus::MountAllWithOutNPCScript(GateController&, std::vector<int>&) {
    NotBuilt("LMapStatus::MountAllWithOutNPCScript");
}

void LMapStatus::MountOneScript(GateController&, std::vector<int>&, const std::shared_ptr<Entity::EGateObject>&) {
    NotBuilt("LMapStatus::MountOneScript");
}

}  // namespace Model::Logic
