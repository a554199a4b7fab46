#include "Model/Logic/player/LAchievement.h"

#include "Model/Entity/ProgressionRecords.h"
#include "Model/InstanceModel/IMAchievement.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LAchievement::DoAchievement(Entity::AchievementType, std::string_view, int) {
    NotBuilt("LAchievement::DoAchievement");
}
void LAchievement::FinishAchievement(const AchievementPtr&, const std::shared_ptr<Entity::EAchievement>&) {
    NotBuilt("LAchievement::FinishAchievement");
}
void LAchievement::OnAchievementFinished(const AchievementPtr&) { NotBuilt("LAchievement::OnAchievementFinished"); }
void LAchievement::AchievementNum() { NotBuilt("LAchievement::AchievementNum"); }
void LAchievement::ClearAchievement(Entity::AchievementType) { NotBuilt("LAchievement::ClearAchievement"); }
std::vector<LAchievement::AchievementPtr>& LAchievement::AchievementList() {
    NotBuilt("LAchievement::AchievementList");
    static std::vector<AchievementPtr> none;
    return none;
}
int LAchievement::StringToInt(std::string_view) {
    NotBuilt("LAchievement::StringToInt");
    return 0;
}
std::string LAchievement::GetObtainALicenseValue(Entity::LicenseType, Entity::LicenseCupType) {
    NotBuilt("LAchievement::GetObtainALicenseValue");
    return {};
}
void LAchievement::ShowAchievementTips(std::string_view) { NotBuilt("LAchievement::ShowAchievementTips"); }

}  // namespace Model::Logic
