#include "Model/Logic/player/LPlayerPropsStatus.h"

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LPlayerPropsStatus::PickEquipment(int, std::string_view, int) { NotBuilt("LPlayerPropsStatus::PickEquipment"); }
void LPlayerPropsStatus::PickWeapon(int) { NotBuilt("LPlayerPropsStatus::PickWeapon"); }
void LPlayerPropsStatus::InitFashion() { NotBuilt("LPlayerPropsStatus::InitFashion"); }
void LPlayerPropsStatus::DressUp(int) { NotBuilt("LPlayerPropsStatus::DressUp"); }
void LPlayerPropsStatus::DressUpForHairColor() { NotBuilt("LPlayerPropsStatus::DressUpForHairColor"); }
void LPlayerPropsStatus::UpgradeEquipment(const std::shared_ptr<InstanceModel::IMRoleEquipmentUpgrade>&,
                                          const std::shared_ptr<Entity::EProps>&) {
    NotBuilt("LPlayerPropsStatus::UpgradeEquipment");
}
void LPlayerPropsStatus::IntensifyEquipment(bool, const PropsPtr&, const EquipmentPtr&, int) {
    NotBuilt("LPlayerPropsStatus::IntensifyEquipment");
}
bool LPlayerPropsStatus::ValidateIntensifyParameter(bool, const PropsPtr&, const EquipmentPtr&, int) {
    NotBuilt("LPlayerPropsStatus::ValidateIntensifyParameter");
    return false;
}
std::vector<std::pair<LPlayerPropsStatus::PropsPtr, bool>> LPlayerPropsStatus::ListMaterial(bool, const PropsPtr&,
                                                                                            const EquipmentPtr&) {
    NotBuilt("LPlayerPropsStatus::ListMaterial");
    return {};
}
bool LPlayerPropsStatus::DecomposeEquipment(bool, const PropsPtr&, const EquipmentPtr&) {
    NotBuilt("LPlayerPropsStatus::DecomposeEquipment");
    return false;
}
std::shared_ptr<Entity::ERandomAttribute> LPlayerPropsStatus::GetPropsRandomAttribute(
    const std::shared_ptr<Entity::EProps>&, int) {
    NotBuilt("LPlayerPropsStatus::GetPropsRandomAttribute");
    return {};
}
void LPlayerPropsStatus::AddAttrList(const AttributePtr&, Entity::EquipmentType, std::string_view, float) {
    NotBuilt("LPlayerPropsStatus::AddAttrList");
}
std::vector<int> LPlayerPropsStatus::RandomOrder(int) {
    NotBuilt("LPlayerPropsStatus::RandomOrder");
    return {};
}

}  // namespace Model::Logic
