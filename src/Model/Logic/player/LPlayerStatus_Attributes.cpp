#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

std::shared_ptr<InstanceModel::IMRoleAttribute> LPlayerStatus::RecalculateRoleAttribute(
    const IMRolePtr&, const zn::Ref<CharInstanceModel>&, int) {
    NotBuilt("LPlayerStatus::RecalculateRoleAttribute");
    return {};
}
Entity::ArmorType LPlayerStatus::SetArmorType(const std::vector<EquipmentPtr>&, Entity::ArmorType) {
    NotBuilt("LPlayerStatus::SetArmorType");
    return {};
}
Entity::ArmorType LPlayerStatus::GetEquipmentArmorType(const EquipmentPtr&) {
    NotBuilt("LPlayerStatus::GetEquipmentArmorType");
    return {};
}
std::optional<std::string> LPlayerStatus::GetAttributeDefind(std::string_view) {
    NotBuilt("LPlayerStatus::GetAttributeDefind");
    return {};
}

}  // namespace Model::Logic
