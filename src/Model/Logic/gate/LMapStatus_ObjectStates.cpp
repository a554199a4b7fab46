#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

std::shared_ptr<InstanceModel::IMObjectBase> LMapStatus::FindObjectStatusOfKind(StatusKind, const std::string&,
                                                                                const std::string&) {
    NotBuilt("LMapStatus::FindObjectStatusOfKind");
    return {};
}

std::shared_ptr<InstanceModel::IMObjectBase> LMapStatus::GetOrCreateStatusOfKind(StatusKind, const std::string&) {
    NotBuilt("LMapStatus::GetOrCreateStatusOfKind");
    return {};
}

int LMapStatus::FindObjectStatusCountOfKind(StatusKind) {
    NotBuilt("LMapStatus::FindObjectStatusCountOfKind");
    return 0;
}

bool LMapStatus::IsHaveObjectStatus(const std::string&, bool) {
    NotBuilt("LMapStatus::IsHaveObjectStatus");
    return false;
}

void LMapStatus::ChangeObjectStatus(const std::shared_ptr<InstanceModel::IMObjectBase>&, bool, const std::string&) {
    NotBuilt("LMapStatus::ChangeObjectStatus");
}

std::shared_ptr<InstanceModel::IMStage> LMapStatus::GetCurrentStageStatus() { return CurrentGateState; }

}  // namespace Model::Logic
