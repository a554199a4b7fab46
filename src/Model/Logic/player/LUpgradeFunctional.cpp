/*
 * Writes what the player's enhancement levels grant onto the current player record: potion count,
 * MaxPow, jump flags, EntityLimitAdd and the like. Init fills a new record and grants the level-1
 * effects, while AttachNotInit adds only the rows a record lacks. Upgrade picks one effect method
 * by row ID; neither it nor those methods store the new level in the entry, so that has to happen
 * elsewhere, and for row 10 before the call. Amounts are kept as text in the enhancement rows,
 * chosen by level through kValues and converted to int where they are applied.
 */
#include "Model/Logic/player/LUpgradeFunctional.h"

#include <algorithm>
#include <array>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerShortcutKeyStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::EFunctionalEnhancement;
using InstanceModel::IMRole;
using InstanceModel::IMRoleFunctional;

namespace {

// The enhancements whose effects are written here.
constexpr int kPotions = 1;
// Row 4 has no case in Upgrade: GetCurUsePow reads its value at the recorded level on each call,
// so a new level needs no effect written.
constexpr int kChipPowerUse = 4;
constexpr int kChipPower = 3;
constexpr int kEnergyLimit = 10;
// The healing potion a new player starts with, and the hot-bar position it goes to.
constexpr int kFirstPotionItem = 6;
constexpr int kPotionPosition = 1;

using E = EFunctionalEnhancement;
// Indexed by level - 1, so level 1 reads Level1Value and level 10 reads Level10Value. The list has
// to grow together with kLevels: with too few entries the remaining slots would be null member
// pointers.
constexpr std::array<std::string E::*, E::kLevels> kValues = {
    &E::Level1Value, &E::Level2Value, &E::Level3Value, &E::Level4Value, &E::Level5Value,
    &E::Level6Value, &E::Level7Value, &E::Level8Value, &E::Level9Value, &E::Level10Value};

std::shared_ptr<IMRole> Player() { return LPlayerStatus::GetCurrentPlayerStatus(); }

// Linear search by row ID that skips null entries. With duplicate IDs the first entry wins; null
// means the record has no entry for that row.
std::shared_ptr<IMRoleFunctional> EntryOf(const IMRole& player, int entityID) {
    const auto& list = player.FunctionaList;
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& f) { return f && f->EntityID == entityID; });
    return found == list.end() ? nullptr : *found;
}

// Gives the level-1 amount as a number, for Init, where the level is known without looking at the
// entry.
int LevelOneValue(int entityID) {
    const auto row = LBase::Get<EFunctionalEnhancement>(entityID);
    return Utility::ToInt(LUpgradeFunctional::GetFuncationalLevelValue(row, 1));
}

// Both arguments are the same record: one is written to, the other is handed to the recalculation.
// When that yields nothing, the previous FightAttribute stays. The holder may be null if there is
// no player object in the scene.
void Recalculate(IMRole& player, const std::shared_ptr<IMRole>& shared) {
    const zn::Ref<zn::SceneObject> obj = LPlayerStatus::GetCurrentPlayer();
    const zn::Ref<CharInstanceModel> holder = obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
    if (auto attribute = LPlayerStatus::RecalculateRoleAttribute(shared, holder, 0)) player.FightAttribute = attribute;
}

}  // namespace

// Meant for a record that has no entries yet: rows are appended without looking for existing ones,
// so a second call would duplicate them. All entries are added before any effect runs, which lets
// code called by the effects find every row.
void LUpgradeFunctional::Init() {
    const auto player = Player();
    if (!player) return;
    const auto rows = LBase::ListAll<EFunctionalEnhancement>();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto entry = std::make_shared<IMRoleFunctional>();
        entry->EntityID = rows[i].ID;
        player->FunctionaList.push_back(std::move(entry));
    }
    // A copy: giving the potions may run code that reads the list.
    const auto entries = player->FunctionaList;
    for (const auto& entry : entries) {
        if (!entry) continue;
        switch (entry->EntityID) {
            // The maximum is stored first because the same number then sets how many potions are
            // given and what the hot-bar slot shows. If no potions come back, no shortcut is set,
            // but a front slot that already exists still gets the count.
            case kPotions: {
                entry->Level = 1;
                entry->CurrentUse = 0;
                player->MaxTreatmentPotionNum = LevelOneValue(kPotions);
                const auto potions = LPlayerPropsStatus::GetProps(kFirstPotionItem, player->MaxTreatmentPotionNum, true,
                                                                  Entity::QualityType::Ordinary, nullptr, 0, false);
                if (potions) LPlayerShortcutKeyStatus::SetShortcutKey("", potions->ID, kPotionPosition);
                if (!player->ShortcutKeyList.empty() && player->ShortcutKeyList.front())
                    player->ShortcutKeyList.front()->Num = player->MaxTreatmentPotionNum;
                break;
            }
            // Rows 2 and 4 start at level 1 with nothing to write to the player here.
            case 2:
            case kChipPowerUse:
                entry->Level = 1;
                entry->CurrentUse = 0;
                break;
            case kChipPower:
                entry->Level = 1;
                entry->CurrentUse = 0;
                player->MaxPow = LevelOneValue(kChipPower);
                break;
            case kEnergyLimit:
                entry->Level = 1;
                entry->CurrentUse = 0;
                // Set ahead of Recalculate, so that the attributes are computed from a record
                // already holding the new amount.
                player->EntityLimitAdd = LevelOneValue(kEnergyLimit);
                Recalculate(*player, player);
                break;
            // Every other row is only listed; its Level stays at what a new entry starts with.
            default:
                break;
        }
    }
}

// Can be repeated without effect: rows already present are skipped, so their Level and CurrentUse
// survive. No level effect is applied for the rows it adds.
void LUpgradeFunctional::AttachNotInit() {
    const auto player = Player();
    if (!player) return;
    const auto rows = LBase::ListAll<EFunctionalEnhancement>();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (EntryOf(*player, rows[i].ID)) continue;
        auto entry = std::make_shared<IMRoleFunctional>();
        entry->EntityID = rows[i].ID;
        player->FunctionaList.push_back(std::move(entry));
    }
}

// The literals are enhancement row IDs. A row without a case, such as 2 or 4, is accepted and
// changes nothing, and so is a null row.
void LUpgradeFunctional::Upgrade(const RowPtr& entity, int level) {
    if (!entity) return;
    switch (entity->ID) {
        case 1:
            UpgradeFunctional1(entity, level);
            break;
        case 3:
            UpgradeFunctional3(entity, level);
            break;
        case 6:
            UpgradeFunctional6(entity, level);
            break;
        case 7:
            UpgradeFunctional7(entity, level);
            break;
        case 10:
            UpgradeFunctional10(entity, level);
            break;
        case 11:
            UpgradeFunctional11(entity, level);
            break;
        default:
            break;
    }
}

std::string LUpgradeFunctional::GetFuncationalLevelValue(const RowPtr& entity, int level) {
    if (!entity || level < 1 || level > EFunctionalEnhancement::kLevels) return "";
    return (*entity).*kValues[static_cast<size_t>(level - 1)];
}

// Needs both a player record and an entry for the ID, since each goes through zn::Deref;
// GetFuncationalCurLevelByID answers 0 in those cases instead. An entry at level 0 gives "",
// because values start at level 1.
std::string LUpgradeFunctional::GetFuncationalCurLevelValueByID(int entityID) {
    const auto player = Player();
    const auto entry = EntryOf(zn::Deref(player.get(), "player record"), entityID);
    const int level = zn::Deref(entry.get(), "functional enhancement entry").Level;
    return GetFuncationalLevelValue(LBase::Get<EFunctionalEnhancement>(entityID), level);
}

int LUpgradeFunctional::GetFuncationalCurLevelByID(int entityID) {
    const auto player = Player();
    if (!player) return 0;
    const auto entry = EntryOf(*player, entityID);
    return entry ? entry->Level : 0;
}

// Resolves in two steps: the row supplies a language key for the level, then the language table
// supplies the text. A failure at either step gives "".
std::string LUpgradeFunctional::GetFunctionalLevelDescription(int level, const RowPtr& entity) {
    if (!entity) return "";
    const std::optional<std::string> key = entity->LevelDescription(level);
    if (!key) return "";
    return LLanguageInfo::GetValue(*key).value_or("");
}

// A missing row costs kPriceOutOfReach rather than 0, so it can't pass for a free level.
int LUpgradeFunctional::GetFunctionalLevelUse(int level, const RowPtr& entity) {
    if (!entity) return EFunctionalEnhancement::kPriceOutOfReach;
    return entity->LevelPrice(level);
}

// Adds the row's value to the amount passed in: with usedPow 20 and a value of "5" the result is
// 25. An empty value, as at level 0, gives 0 and not usedPow.
int LUpgradeFunctional::GetCurUsePow(int usedPow) {
    const std::string value = GetFuncationalCurLevelValueByID(kChipPowerUse);
    if (value.empty()) return 0;
    return usedPow + Utility::ToInt(value);
}

// ---- The effects of reaching a level ----

void LUpgradeFunctional::UpgradeFunctional1(const RowPtr& entity, int level) {
    // The front hot-bar slot is taken to be the potion slot. Every early return comes before the
    // first write, so a failed upgrade leaves item and counts as they were.
    const auto player = Player();
    if (!player) return;
    const auto hotBar = player->ShortcutKeyList.empty() ? nullptr : player->ShortcutKeyList.front();
    if (!hotBar) {
        if (LGame::ShowLogInfo) zn::Log::Info("没找到快捷道具");
        return;
    }
    // Only these two levels change the item itself; the others change just the count. A slot
    // holding a level-1 item moves to the row with the same SignName and level 2, whichever
    // enhancement level was reached.
    if (level == 4 || level == 5) {
        // The stronger potion of the same family replaces the one on the hot bar.
        const auto current = LBase::Get<Entity::EProps>(hotBar->PropsID);
        std::shared_ptr<Entity::EProps> next;
        if (current) {
            const auto found = LBase::Query<Entity::EProps>([&](const Entity::EProps& p) {
                return p.SignName == current->SignName && p.Level == current->Level + 1;
            });
            if (!found.empty()) next = found.front();
        }
        if (!next) {
            if (LGame::ShowLogInfo) zn::Log::Info("没找到下一级道具");
            return;
        }
        hotBar->PropsID = next->ID;
    }
    const int value = Utility::ToInt(GetFuncationalLevelValue(entity, level));
    player->MaxTreatmentPotionNum = value;
    hotBar->Num = value;
}

void LUpgradeFunctional::UpgradeFunctional3(const RowPtr& entity, int level) {
    if (const auto player = Player()) player->MaxPow = Utility::ToInt(GetFuncationalLevelValue(entity, level));
}

void LUpgradeFunctional::UpgradeFunctional6(const RowPtr&, int) {
    if (const auto player = Player()) player->CanTwiceJump = true;
}

void LUpgradeFunctional::UpgradeFunctional7(const RowPtr&, int) {
    if (const auto player = Player()) player->CanTripleJump = true;
}

// Ignores its arguments and reads the value at the level stored in the entry, so that entry must
// already hold the new level when this runs.
void LUpgradeFunctional::UpgradeFunctional10(const RowPtr&, int) {
    const auto player = Player();
    if (!player) return;
    player->EntityLimitAdd = Utility::ToInt(GetFuncationalCurLevelValueByID(kEnergyLimit));
    Recalculate(*player, player);
}

void LUpgradeFunctional::UpgradeFunctional11(const RowPtr&, int) {
    if (const auto player = Player()) player->CanAbsorbGold = true;
}

}  // namespace Model::Logic
