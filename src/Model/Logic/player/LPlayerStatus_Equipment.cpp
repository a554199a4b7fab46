#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LPlayerStatus::InitEquipment(const IMRolePtr&, const RolePtr&) { NotBuilt("LPlayerStatus::InitEquipment"); }
void LPlayerStatus::ResetEquipmentUpgrade(const IMRolePtr&) { NotBuilt("LPlayerStatus::ResetEquipmentUpgrade"); }
LPlayerStatus::EquipmentPtr LPlayerStatus::ChangeEquipment(std::string_view, Entity::EquipmentSlot) {
    NotBuilt("LPlayerStatus::ChangeEquipment");
    return {};
}
std::shared_ptr<InstanceModel::IMRoleProps> LPlayerStatus::DemountEquipment(const EquipmentPtr&, bool) {
    NotBuilt("LPlayerStatus::DemountEquipment");
    return {};
}
std::shared_ptr<InstanceModel::IMRoleProps> LPlayerStatus::DemountEquipment(const IMRolePtr&, const EquipmentPtr&,
                                                                            bool) {
    NotBuilt("LPlayerStatus::DemountEquipment");
    return {};
}
void LPlayerStatus::MountEquipmentPosition(const zn::Ref<zn::SceneObject>&, std::string_view, Entity::EquipmentType,
                                           std::string_view) {
    NotBuilt("LPlayerStatus::MountEquipmentPosition");
}
void LPlayerStatus::RefreshPlayerFigure(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("LPlayerStatus::RefreshPlayerFigure");
}
void LPlayerStatus::CloseAllFashionOrHairOrWeapon(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("LPlayerStatus::CloseAllFashionOrHairOrWeapon");
}
zn::Ref<zn::SceneObject> LPlayerStatus::EquipmentOtherWeapon(const IMRolePtr&, int, int) {
    NotBuilt("LPlayerStatus::EquipmentOtherWeapon");
    return {};
}
void LPlayerStatus::UninstallOtherWeapon(const IMRolePtr&, int) { NotBuilt("LPlayerStatus::UninstallOtherWeapon"); }
void LPlayerStatus::UninstallAllOtherWeapon(const IMRolePtr&, const IMRolePtr&) {
    NotBuilt("LPlayerStatus::UninstallAllOtherWeapon");
}
int LPlayerStatus::UninstallAllChip(const IMRolePtr&, const IMRolePtr&) {
    NotBuilt("LPlayerStatus::UninstallAllChip");
    return 0;
}

}  // namespace Model::Logic
