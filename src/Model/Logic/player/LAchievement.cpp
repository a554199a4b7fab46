/*
 * Turns reported progress into finished achievements. DoAchievement takes the table rows of one
 * kind, keeps progress as text in the list entry of each row, and passes an entry that meets its
 * row to FinishAchievement, which marks it and lets OnAchievementFinished trigger, save and
 * report. A report ends with AchievementNum, which measures the achievements that depend on how
 * many are finished. The entries live in the list held by DAL::AchievementManager.
 */
#include "Model/Logic/player/LAchievement.h"

#include <algorithm>

#include "Model/DAL/AchievementManager.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMAchievement.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "engine/core/Check.h"
#include "platform/PlatformSdk.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::AchievementType;
using Entity::EAchievement;
using InstanceModel::IMAchievement;

namespace {

// The list entry of an achievement, appended when the achievement is touched for the first time.
LAchievement::AchievementPtr EntryOf(int id, bool isNew) {
    // An entry is appended only when none has the ID, so this adds no duplicates. The shared
    // pointer returned stays valid when the list grows.
    auto& list = LAchievement::AchievementList();
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a && a->ID == id; });
    if (found != list.end()) return *found;
    auto entry = std::make_shared<IMAchievement>();
    entry->ID = id;
    entry->IsFinished = false;
    entry->IsNew = isNew;
    list.push_back(entry);
    return entry;
}

// The rows of one kind, in table order; a new list, so finishing may run any code.
std::vector<std::shared_ptr<EAchievement>> RowsOf(AchievementType type) {
    return LBase::Query<EAchievement>([type](const EAchievement& row) { return row.Type == type; });
}

}  // namespace

void LAchievement::DoAchievement(AchievementType type, std::string_view val, int) {
    for (const auto& row : RowsOf(type)) {
        const AchievementPtr entry = EntryOf(row->ID, true);
        if (entry->IsFinished) continue;
        switch (row->Type) {
            case AchievementType::NoviceTest:
            case AchievementType::TiaoZhan:
                FinishAchievement(entry, row);
                break;
            case AchievementType::ObtainALicense:
                // A substring test: reporting "jx_j" also finishes rows whose Value is "jx_j_y" or
                // "jx_j_y_t", while reporting "jx_j_y_t" does not finish a "jx_j" row.
                if (row->Value.find(val) != std::string::npos) FinishAchievement(entry, row);
                break;
            case AchievementType::Strengthen:
            case AchievementType::Difficult:
                // The latest report replaces the stored one, and just the exact text of the row
                // finishes it; a larger number does not.
                entry->Value = std::string(val);
                if (entry->Value == row->Value) FinishAchievement(entry, row);
                break;
            case AchievementType::KillTheMonster: {
                // Reports add up, and text that is no number counts as 0. "7" stored and "5"
                // reported give 12, which finishes a row of "10" and leaves "10" as the stored
                // Value.
                const int sum = StringToInt(entry->Value) + StringToInt(val);
                entry->Value = std::to_string(sum);
                if (sum >= StringToInt(row->Value)) FinishAchievement(entry, row);
                break;
            }
            default:
                break;
        }
    }
    AchievementNum();
}

void LAchievement::FinishAchievement(const AchievementPtr& imAchievement, const std::shared_ptr<EAchievement>& ecment) {
    const std::shared_ptr<EAchievement> row = ecment ? ecment : LBase::Get<EAchievement>(imAchievement->ID);
    imAchievement->Value = zn::Deref(row.get(), "achievement row").Value;
    // Must be set before the call below, which returns at once for an unfinished achievement.
    imAchievement->IsFinished = true;
    OnAchievementFinished(imAchievement);
}

void LAchievement::OnAchievementFinished(const AchievementPtr& imAchievement) {
    if (!imAchievement || !imAchievement->IsFinished) return;
    Status::RoleStatusTrigger(LPlayerStatus::GetCurrentPlayer(), Entity::StatusFuncType::AchievementTrigger, true);
    // This class writes the list just here, so progress that finishes nothing causes no write.
    DAL::AchievementManager::Instance().Save();
    PlatformSdk::SetAchievement("ACHIEVEMENT_" + std::to_string(imAchievement->ID));
}

void LAchievement::AchievementNum() {
    const auto& list = AchievementList();
    // Counted once, before the loop: a row finished in the loop does not raise the count for the
    // rows after it, but does for the next call.
    const int finished =
        static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& a) { return a && a->IsFinished; }));
    for (const auto& row : RowsOf(AchievementType::AchievementNum)) {
        const AchievementPtr entry = EntryOf(row->ID, false);
        if (entry->IsFinished) continue;
        entry->Value = std::to_string(finished);
        if (finished >= StringToInt(row->Value)) FinishAchievement(entry, row);
    }
}

void LAchievement::ClearAchievement(AchievementType type) {
    auto& list = AchievementList();
    for (const auto& row : RowsOf(type)) {
        for (const auto& entry : list) {
            if (!entry || entry->ID != row->ID) continue;
            // Finished achievements keep their Value. A cleared kill count starts from 0 again,
            // and a row without an entry gets none here.
            if (!entry->IsFinished) {
                entry->Value.clear();
                entry->StringValue.clear();
            }
            break;
        }
    }
}

std::vector<LAchievement::AchievementPtr>& LAchievement::AchievementList() {
    auto& manager = DAL::AchievementManager::Instance();
    return zn::Deref(manager.AchievementData.get(), "achievement list").AchievementList;
}

int LAchievement::StringToInt(std::string_view str) {
    int value = 0;
    if (!Utility::TryToInt(str, value)) return 0;
    return value;
}

std::string LAchievement::GetObtainALicenseValue(Entity::LicenseType licenseType, Entity::LicenseCupType cupType) {
    using Entity::LicenseCupType;
    using Entity::LicenseType;
    std::string code;
    switch (licenseType) {
        case LicenseType::TraineeVarnikLicense:
            code = "jx";
            break;
        case LicenseType::JuniorVarnik:
            code = "cj";
            break;
        case LicenseType::ProfessionalVarnik:
            code = "zy";
            break;
        case LicenseType::SuperVarnik:
            code = "wj";
            break;
        case LicenseType::VarnikKing:
            code = "sj";
            break;
        case LicenseType::VarnikGod:
            code = "bj";
            break;
        default:
            break;
    }
    // The better the cup, the shorter the suffix, so a gold code is contained in the silver and
    // copper codes of the same licence, and the substring test in DoAchievement counts it for
    // those too. TraineeVarnikLicense with Silver gives "jx_j_y".
    switch (cupType) {
        case LicenseCupType::Copper:
            code += "_j_y_t";
            break;
        case LicenseCupType::Silver:
            code += "_j_y";
            break;
        case LicenseCupType::Gold:
            code += "_j";
            break;
        default:
            break;
    }
    return code;
}

// Achievements show no tips in this game.
void LAchievement::ShowAchievementTips(std::string_view) {}

}  // namespace Model::Logic
