#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

zn::Ref<zn::SceneObject> LPlayerStatus::GetCurrentPlayer() {
    NotBuilt("LPlayerStatus::GetCurrentPlayer");
    return {};
}
void LPlayerStatus::ClearCurrentPlayer() { NotBuilt("LPlayerStatus::ClearCurrentPlayer"); }
zn::Ref<CharCtr> LPlayerStatus::GetCurrentPlayerCharCtr() {
    NotBuilt("LPlayerStatus::GetCurrentPlayerCharCtr");
    return {};
}
LPlayerStatus::IMRolePtr LPlayerStatus::GetCurrentPlayerStatus() {
    NotBuilt("LPlayerStatus::GetCurrentPlayerStatus");
    return {};
}
LPlayerStatus::IMRolePtr LPlayerStatus::FindPlayerStatusByID(int) {
    NotBuilt("LPlayerStatus::FindPlayerStatusByID");
    return {};
}
LPlayerStatus::IMRolePtr LPlayerStatus::FindPlayerStatus(std::string_view) {
    NotBuilt("LPlayerStatus::FindPlayerStatus");
    return {};
}
bool LPlayerStatus::IsHavePlayerStatus(std::string_view) {
    NotBuilt("LPlayerStatus::IsHavePlayerStatus");
    return false;
}
void LPlayerStatus::CopyToPlayerStatus(const IMRolePtr&) { NotBuilt("LPlayerStatus::CopyToPlayerStatus"); }
void LPlayerStatus::ChangePlayerPosition(std::string_view, zn::Vec3, bool) {
    NotBuilt("LPlayerStatus::ChangePlayerPosition");
}
void LPlayerStatus::ChangeStatus(const std::shared_ptr<InstanceModel::IMObjectBase>&, bool) {
    NotBuilt("LPlayerStatus::ChangeStatus");
}
LPlayerStatus::RolePtr LPlayerStatus::GetBaseInfo(std::string_view) {
    NotBuilt("LPlayerStatus::GetBaseInfo");
    return {};
}
LPlayerStatus::RolePtr LPlayerStatus::GetBaseInfo(int) {
    NotBuilt("LPlayerStatus::GetBaseInfo");
    return {};
}
LPlayerStatus::IMRolePtr LPlayerStatus::CreateRoleStatus(const zn::Ref<zn::SceneObject>&, std::string_view,
                                                         std::string_view, int) {
    NotBuilt("LPlayerStatus::CreateRoleStatus");
    return {};
}
void LPlayerStatus::InitRoleData(const zn::Ref<zn::SceneObject>&, int) { NotBuilt("LPlayerStatus::InitRoleData"); }
void LPlayerStatus::LoadStatus(const zn::Ref<zn::SceneObject>&) { NotBuilt("LPlayerStatus::LoadStatus"); }
void LPlayerStatus::ReloadCharLevel(const zn::Ref<zn::SceneObject>&) { NotBuilt("LPlayerStatus::ReloadCharLevel"); }
bool LPlayerStatus::ChangeExp(std::string_view, int, const zn::Ref<CharInstanceModel>&) {
    NotBuilt("LPlayerStatus::ChangeExp");
    return false;
}
bool LPlayerStatus::PlayerUpgrade(const IMRolePtr&, const zn::Ref<CharInstanceModel>&) {
    NotBuilt("LPlayerStatus::PlayerUpgrade");
    return false;
}
void LPlayerStatus::RestoreHP(int) { NotBuilt("LPlayerStatus::RestoreHP"); }
void LPlayerStatus::ChangeGold(int) { NotBuilt("LPlayerStatus::ChangeGold"); }
void LPlayerStatus::ChangeMastery(int) { NotBuilt("LPlayerStatus::ChangeMastery"); }
float LPlayerStatus::Favorability(std::string_view, std::string_view) {
    NotBuilt("LPlayerStatus::Favorability");
    return 0;
}
bool LPlayerStatus::isHaveStatus(int) {
    NotBuilt("LPlayerStatus::isHaveStatus");
    return false;
}
void LPlayerStatus::SetInteractionCooling(std::string_view, InstanceModel::CharInteractionType, float) {
    NotBuilt("LPlayerStatus::SetInteractionCooling");
}
bool LPlayerStatus::IsInteractionCooling(std::string_view, InstanceModel::CharInteractionType) {
    NotBuilt("LPlayerStatus::IsInteractionCooling");
    return false;
}
void LPlayerStatus::ShowErrorTip(std::string_view) { NotBuilt("LPlayerStatus::ShowErrorTip"); }
void LPlayerStatus::S5HurtCheck(int) { NotBuilt("LPlayerStatus::S5HurtCheck"); }
void LPlayerStatus::ReadBook(int) { NotBuilt("LPlayerStatus::ReadBook"); }

}  // namespace Model::Logic
