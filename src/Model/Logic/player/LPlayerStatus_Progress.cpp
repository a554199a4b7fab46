// The upgrade progress figures: the share of all enhancement, skill, weapon and magic-chip levels reached.
#include <algorithm>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"

#include "engine/core/Check.h"

namespace Model::Logic {

using Entity::EquipmentType;
using InstanceModel::IMRole;

namespace {

// Levels reached out of levels possible. The two numbers stay apart until Figure() divides, so +=
// weighs a part by its number of levels: 3 of 10 plus 1 of 5 gives 4 of 15, about 0.27, not the
// mean of 0.3 and 0.2.
struct Share {
    int reached = 0;
    int total = 0;
    Share& operator+=(const Share& o) {
        reached += o.reached;
        total += o.total;
        return *this;
    }
    // The page shows the figure as a percentage and the archive list stores it as a number, so a figure with
    // nothing to count is 0, never a division by zero.
    float Figure() const { return total == 0 ? 0.f : static_cast<float>(reached) / static_cast<float>(total); }
};

Share Functional(const IMRole& player) {
    Share s;
    for (const auto& entry : player.FunctionaList)
        if (entry) s.reached += entry->Level;
    // The total comes from the whole table, not from the player's list, so an enhancement the
    // player has no entry for still counts against the figure.
    for (const auto& row : LBase::ListAll<Entity::EFunctionalEnhancement>()) s.total += row.MaxLevel;
    return s;
}

Share Skills(const IMRole& player) {
    Share s;
    for (const auto& cast : zn::Deref(player.SkillCastList.get(), "skill cast list")) {
        if (!cast || !cast->IsInherentSkills) continue;
        // A skill without an emphasis row still adds 5 to the total: one skill at level 3 and one
        // without a row give 3 of 10.
        const auto emphasis = LBase::Get<Entity::ESkillEmphasis>(cast->EmphasisID);
        s.reached += emphasis ? emphasis->Level : 0;
        s.total += 5;
    }
    return s;
}

Share Weapons(const IMRole& player) {
    Share s;
    for (const auto& entry : player.EquipmentUpgradeList) {
        // Weapons and magic chips share this list; the type keeps the two figures apart.
        if (!entry || entry->Type != EquipmentType::Weapon) continue;
        s.reached += entry->Level;
        s.total += 5;
    }
    return s;
}

Share Chips(const IMRole& player) {
    Share s;
    for (const auto& entry : player.EquipmentUpgradeList) {
        if (!entry || entry->Type != EquipmentType::MChip) continue;
        s.reached += entry->Level;
        const auto chip = LBase::Get<Entity::EProps>(entry->PropsID);
        if (!chip) continue;
        // The highest level among the rows with the chip's SignName is its ceiling: rows at levels
        // 1, 2 and 3 add 3 to the total.
        int top = 0;
        for (const auto& row : LBase::ListAll<Entity::EProps>())
            if (row.SignName == chip->SignName) top = std::max(top, row.Level);
        s.total += top;
    }
    return s;
}

// Runs one counting function on the current player's record. Without a record the figure is 0, the
// same as for no progress.
template <class F>
float FigureOf(F&& part) {
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return 0;
    return part(*player).Figure();
}

}  // namespace

float LPlayerStatus::GetFunctionalUpgradeProcess() { return FigureOf(Functional); }
float LPlayerStatus::GetSkillUpgradeProcess() { return FigureOf(Skills); }
float LPlayerStatus::GetEquipmentUpgradeProcess() { return FigureOf(Weapons); }
float LPlayerStatus::GetMChipUpgradeProcess() { return FigureOf(Chips); }

float LPlayerStatus::GetUpgradeTotalProcess() {
    return FigureOf([](const IMRole& player) {
        Share all = Functional(player);
        all += Skills(player);
        all += Weapons(player);
        all += Chips(player);
        return all;
    });
}

}  // namespace Model::Logic
