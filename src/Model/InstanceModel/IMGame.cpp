// The operations of the game status and of the small saved records.
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "utility/NotBuilt.h"

namespace Model::InstanceModel {

void IMGame::AddKilled() { NotBuilt("IMGame::AddKilled"); }
void IMGame::AddPlayerDead() { NotBuilt("IMGame::AddPlayerDead"); }
void IMGame::AddArrivals(int, const std::string&) { NotBuilt("IMGame::AddArrivals"); }
void IMGame::AddLicense(const std::shared_ptr<IMRoleLicense>&) { NotBuilt("IMGame::AddLicense"); }
void IMStage::ClearRoundStatus() { NotBuilt("IMStage::ClearRoundStatus"); }

const std::string& IMGameSetting::GetLanguageSound() {
    NotBuilt("IMGameSetting::GetLanguageSound");
    return LanguageSound;
}

int IMRoleSkillCast::Level() const {
    NotBuilt("IMRoleSkillCast::Level");
    return 0;
}
Entity::SpaceRange IMRoleSkillCast::GetSpaceRange() {
    NotBuilt("IMRoleSkillCast::GetSpaceRange");
    return rangeCache_;
}
std::shared_ptr<Entity::ESkills> IMRoleSkillCast::GetSkillInfo() const {
    NotBuilt("IMRoleSkillCast::GetSkillInfo");
    return nullptr;
}
std::shared_ptr<::Model::Entity::ELicense> IMRoleLicense::Entity() const {
    NotBuilt("IMRoleLicense::Entity");
    return nullptr;
}

}  // namespace Model::InstanceModel
