#pragma once
// Achievements advance when progress of their kind is reported, and finish with a status trigger, a write of
// the list and a platform report. All class-level.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Entity/AchievementType.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/LicenseType.h"

namespace Model::Entity {
class EAchievement;
}
namespace Model::InstanceModel {
class IMAchievement;
}

namespace Model::Logic {

class LAchievement {
public:
    using AchievementPtr = std::shared_ptr<InstanceModel::IMAchievement>;

    static void DoAchievement(Entity::AchievementType type, std::string_view val, int propid);
    // Looks the row up by the achievement's ID when `ecment` is none.
    static void FinishAchievement(const AchievementPtr& imAchievement,
                                  const std::shared_ptr<Entity::EAchievement>& ecment);
    static void OnAchievementFinished(const AchievementPtr& imAchievement);
    static void AchievementNum();
    static void ClearAchievement(Entity::AchievementType type);
    // The stored list itself.
    static std::vector<AchievementPtr>& AchievementList();
    static int StringToInt(std::string_view str);
    static std::string GetObtainALicenseValue(Entity::LicenseType licenseType, Entity::LicenseCupType cupType);
    static void ShowAchievementTips(std::string_view msg);
};

}  // namespace Model::Logic
