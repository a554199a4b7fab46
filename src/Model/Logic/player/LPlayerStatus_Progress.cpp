#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

float LPlayerStatus::GetFunctionalUpgradeProcess() {
    NotBuilt("LPlayerStatus::GetFunctionalUpgradeProcess");
    return 0;
}
float LPlayerStatus::GetSkillUpgradeProcess() {
    NotBuilt("LPlayerStatus::GetSkillUpgradeProcess");
    return 0;
}
float LPlayerStatus::GetEquipmentUpgradeProcess() {
    NotBuilt("LPlayerStatus::GetEquipmentUpgradeProcess");
    return 0;
}
float LPlayerStatus::GetMChipUpgradeProcess() {
    NotBuilt("LPlayerStatus::GetMChipUpgradeProcess");
    return 0;
}
float LPlayerStatus::GetUpgradeTotalProcess() {
    NotBuilt("LPlayerStatus::GetUpgradeTotalProcess");
    return 0;
}

}  // namespace Model::Logic
