#include "Model/Logic/player/LPlayerPropsStatus.h"

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

std::shared_ptr<Entity::EFightRoleAttribute> LPlayerPropsStatus::EquipmentRandomAttribute(
    const std::shared_ptr<InstanceModel::IMRole>&, const PropsPtr&) {
    NotBuilt("LPlayerPropsStatus::EquipmentRandomAttribute");
    return {};
}
void LPlayerPropsStatus::SetAttachAttribute(const std::shared_ptr<Entity::EProps>&,
                                            const std::shared_ptr<Entity::ERandomAttribute>&,
                                            Entity::EFightRoleAttribute&) {
    NotBuilt("LPlayerPropsStatus::SetAttachAttribute");
}
void LPlayerPropsStatus::SetRandomAttributeValue(std::string_view, float, Entity::EFightRoleAttribute&) {
    NotBuilt("LPlayerPropsStatus::SetRandomAttributeValue");
}
bool LPlayerPropsStatus::IsHaveRandomAttributeValue(std::string_view, const Entity::EFightRoleAttribute&) {
    NotBuilt("LPlayerPropsStatus::IsHaveRandomAttributeValue");
    return false;
}
bool LPlayerPropsStatus::IsAddAttrList(Entity::EquipmentType, std::string_view) {
    NotBuilt("LPlayerPropsStatus::IsAddAttrList");
    return false;
}

}  // namespace Model::Logic
