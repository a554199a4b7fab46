// Skill damage, combo, cooldown, missile, drop, reload, alert and rank bonuses, and the stateful triggers.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "Model/Logic/status/StatusRowReading.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "presentation/Effect.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"
#include "world/GateController.h"

namespace Model::Logic {

using Entity::StatusFuncType;
using StatusRowReading::Int;
using StatusRowReading::LenientInt;
using StatusRowReading::NamesId;
using StatusRowReading::RoleOf;

namespace {

// The layer every character object is on.
constexpr int kCharacterLayer = 8;
// The revenge marks that the heroine puts on her latest attacker: one for monsters, one for bosses.
constexpr int kRevengeMarkStatus = 169, kBossRevengeMarkStatus = 171;

// The rows of a kind of a character that has a holder; none without one.
Status::Rows RowsOf(StatusFuncType kind, const Status::Obj& character) {
    // The holder is checked here so that callers can loop over the answer without null checks of
    // their own. The rows come back by value, so a caller keeps its own list while the events it
    // runs add or clear statuses.
    if (!character || !Status::GetHolder(character)) return {};
    return Status::GetCurrentStatusFuncEventList(kind, character);
}

// Asks the holder and not the row list, so a caller that gets a yes still has to cope with an
// empty answer from RowsOf.
bool HasActive(StatusFuncType kind, const Status::Obj& character) {
    CharInstanceModel* holder = character ? Status::GetHolder(character) : nullptr;
    return holder && holder->IsHaveCurrentStatus(kind);
}

// The first row of the kind may run now: it exists and its chance roll succeeds.
bool FirstRowRuns(StatusFuncType kind, const Status::Obj& character) {
    // The first row alone decides: further rows of the kind neither draw a chance nor add
    // anything.
    const Status::Rows rows = RowsOf(kind, character);
    return !rows.empty() && Status::IsExecuteEvent(rows.front(), character);
}

// Without a role or a base row the answer is the enum's zero value, so callers compare it with one
// particular type.
Entity::CharType RoleTypeOf(const Status::Obj& character) {
    auto role = RoleOf(character);
    auto row = role ? LPlayerStatus::GetBaseInfo(role->RoleID) : nullptr;
    return row ? row->Type : Entity::CharType{};
}

// 3 for every gold licence, 2 for every silver, 1 for every copper.
int LicenseCupPoints() {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return 0;
    // Two gold, one silver and one copper licence give 3 + 3 + 2 + 1 = 9. Null entries are
    // skipped, and other cup types count nothing.
    int points = 0;
    for (const auto& license : player->LicenseList) {
        if (!license) continue;
        switch (license->CupType) {
            case Entity::LicenseCupType::Gold:
                points += 3;
                break;
            case Entity::LicenseCupType::Silver:
                points += 2;
                break;
            case Entity::LicenseCupType::Copper:
                points += 1;
                break;
            default:
                break;
        }
    }
    return points;
}

// (damage - flat) less the share of it: on a negative change the flat amount adds damage.
int ApplyFlatAndShare(int damage, int flat, float share) {
    // The share is taken after the flat amount, so the order matters: damage -100, flat 20 and
    // share 0.25 make the base -120, and taking off -30 leaves -90.
    const int base = damage - flat;
    return base - zn::ToInt(share * static_cast<float>(base));
}

// Shared body of the boss and the species bonus, which differ in the status kind and in the test
// that decides whether a row counts. With no active status the damage comes back unchanged.
int DamageAdd(StatusFuncType kind, const Status::Obj& Launcher, int damage,
              const std::function<bool(const Status::RowPtr&)>& counts) {
    if (!HasActive(kind, Launcher)) return damage;
    int flat = 0;
    float share = 0;
    for (const Status::RowPtr& row : RowsOf(kind, Launcher)) {
        // The roll stands before the test, so every row draws its chance, even one that does not
        // count for this target.
        if (!Status::IsExecuteEvent(row, Launcher) || !counts(row)) continue;
        flat += Int(row->Paramet1);
        const float s = Utility::ToFloat(row->Paramet2);
        if (s > 0) {
            // Layers multiply the share but not the flat amount: 0.25 on three layers adds 0.75. A
            // row whose status record is not found counts as one layer.
            const Status::ResPtr res = Status::GetCurrentCharStatusInfo(row, Launcher);
            share += s * static_cast<float>(res ? res->m_AddBufferCount : 1);
        }
    }
    return ApplyFlatAndShare(damage, flat, share);
}

// Adds the follow-up status from the character to itself `times` times.
void AddTimes(const Status::Obj& character, int statusID, int times) {
    // Zero or a negative number adds nothing. RoleStatusTrigger relies on this when there are
    // already enough layers.
    for (int i = 0; i < times; ++i) Status::AddStatusToChar(character, character, statusID);
}

}  // namespace

// Replaces the caller's two values, unlike GetSkillExtraDamage, which adds to them. The rows are
// summed first and written at the end.
void Status::GetSkillDamage(const Obj& Recevier, int skillID, int& attack, float& attackPer) {
    int damageSum = 0;
    float shareSum = 0;
    for (const RowPtr& row : RowsOf(StatusFuncType::ChangeSkillDamage, Recevier)) {
        if (!NamesId(row->Paramet1, skillID)) continue;
        damageSum += LenientInt(row->Paramet2);
        shareSum += Utility::ToFloat(row->Paramet3);
    }
    // Both values are written together or not at all: a damage sum of 0 with a share of 0.5 also
    // sets attack to 0. If neither sum is positive, the caller's values stand, so they must be
    // initialised beforehand.
    if (shareSum > 0 || damageSum >= 1) {
        attack = damageSum;
        attackPer = shareSum;
    }
}

// Adds to what the caller passes in, so the order with GetSkillDamage matters: run afterwards,
// that method could overwrite these extras.
void Status::GetSkillExtraDamage(const Obj& Recevier, int skillID, int& attack, float& attackPer) {
    if (skillID == 0) return;
    for (const RowPtr& row : RowsOf(StatusFuncType::SkillExtraDamage, Recevier)) {
        if (!NamesId(row->Paramet1, skillID)) continue;
        attack += LenientInt(row->Paramet2);
        attackPer += Utility::ToFloat(row->Paramet3);
    }
}

void Status::InherentSkillExtraDamage(const Obj& Recevier, int skillID, int& attack, float& attackPer) {
    if (skillID == 0) return;
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player || !player->SkillCastList) return;
    // Whether the skill is inherent is read from the current player's cast list, while the rows
    // come from Recevier. The rows name no skill, so they serve all inherent skills alike.
    const bool inherent = std::any_of(player->SkillCastList->begin(), player->SkillCastList->end(),
                                      [&](auto& c) { return c && c->IsInherentSkills && c->SkillID == skillID; });
    if (!inherent) return;
    for (const RowPtr& row : RowsOf(StatusFuncType::InherentSkillExtraDamage, Recevier)) {
        attack += LenientInt(row->Paramet1);
        attackPer += Utility::ToFloat(row->Paramet2);
    }
}

// Sums Paramet2 over the matching rows; GetSkillExtraComboAttack reads the attack values from
// Paramet3 of the same rows.
int Status::GetSkillExtraComboCount(const Obj& Recevier, int skillID) {
    int extra = 0;
    for (const RowPtr& row : RowsOf(StatusFuncType::SkillExtraComboCount, Recevier))
        if (NamesId(row->Paramet1, skillID)) extra += LenientInt(row->Paramet2);
    return extra;
}

std::string Status::GetSkillExtraComboAttack(const Obj& Recevier, int skillID, int count) {
    // This text is the answer when no row has a piece for the asked position.
    std::string answer = "0#0";
    for (const RowPtr& row : RowsOf(StatusFuncType::SkillExtraComboCount, Recevier)) {
        if (!NamesId(row->Paramet1, skillID) || row->Paramet3.empty()) continue;
        const auto pieces = Entity::SplitCell(row->Paramet3, '|');
        // count is a position from 0: for a cell of 1#2|3#4, count 1 gives 3#4. A position outside
        // the cell leaves the earlier answer, and where several rows match, the last one with a
        // piece wins.
        if (count >= 0 && static_cast<size_t>(count) < pieces.size()) answer = pieces[static_cast<size_t>(count)];
    }
    return answer;
}

float Status::GetSkillCoolingTimePercent(const Obj& Launcher, int skillID) {
    // The shares add up without a cap: two running rows of 0.25 give 0.5.
    float share = 0;
    for (const RowPtr& row : RowsOf(StatusFuncType::SkillCoolingTimePercent, Launcher)) {
        // Every row draws its chance, whichever skill it is for.
        const bool runs = IsExecuteEvent(row, Launcher);
        if (runs && NamesId(row->Paramet1, skillID)) share += Utility::ToFloat(row->Paramet2);
    }
    return share;
}

bool Status::IsInvalidForAllEnemyInArea(const Obj& launcher, int skillID) {
    for (const RowPtr& row : RowsOf(StatusFuncType::AllEnemyTriggerInArea, launcher)) {
        // A row with an empty list is passed over before its roll and draws no chance. The first
        // match ends the walk, so later rows draw none either.
        if (row->Paramet1.empty() || !IsExecuteEvent(row, launcher)) continue;
        if (StatusRowReading::ListHoldsId(row->Paramet1, '|', skillID)) return true;
    }
    return false;
}

// Makes no chance roll, so asking repeatedly spends no random draws and gives the same answer
// while the statuses stay the same.
bool Status::IsTriggerStatusBySkillID(const Obj& Launcher, StatusFuncType type, int skillID) {
    for (const RowPtr& row : RowsOf(type, Launcher))
        if (!row->Paramet1.empty() && StatusRowReading::ListHoldsId(row->Paramet1, '|', skillID)) return true;
    return false;
}

int Status::TriggerAddMissileNum(const Obj& Launcher, int skillID) {
    // The first row for the skill settles the number; amounts from several rows are not added up.
    for (const RowPtr& row : RowsOf(StatusFuncType::AddMissileNum, Launcher))
        if (Int(row->Paramet1) == skillID) return Int(row->Paramet2);
    return 0;
}

std::string Status::GetNewEffectName(const Obj& Launcher, const std::string& oldName) {
    // The first row naming the old effect wins, and its replacement is not looked up again, so
    // replacements do not chain.
    for (const RowPtr& row : RowsOf(StatusFuncType::ReplaceSkillEffect, Launcher))
        if (row->Paramet1 == oldName) return row->Paramet2;
    return oldName;
}

float Status::GetWeaponAttackScale(const Obj& character, int skillID) {
    float share = 0;
    for (const RowPtr& row : RowsOf(StatusFuncType::SkillRelatedWeaponAttack, character)) {
        const int forSkill = Int(row->Paramet1);
        // A row with skill 0 counts for whatever skill is asked about.
        if (forSkill == 0 || forSkill == skillID) share += Utility::ToFloat(row->Paramet2);
    }
    return share;
}

// No value means that no change of attack type was found, which differs from a row whose Paramet1
// is empty. The caller supplies the rows, and no chance is rolled here.
std::optional<std::string> Status::GetChangAttackType(const std::shared_ptr<InstanceModel::IMRoleEquipment>& Equipment,
                                                      const Rows& sList) {
    if (!Equipment || !Equipment->PropsPassiveSkillIDs || Equipment->PropsPassiveSkillIDs->empty()) return std::nullopt;
    for (const std::string& piece : Entity::SplitCell(*Equipment->PropsPassiveSkillIDs, '|')) {
        int passiveID = 0;
        // Pieces that are not numbers, unknown passive skills and those without statuses are
        // passed over, and the next piece is tried.
        if (!Utility::TryToInt(piece, passiveID)) continue;
        auto passive = LBase::Get<Entity::EPassiveSkills>(passiveID);
        if (!passive || passive->CharStatusIDs.empty()) continue;
        const auto statusIDs = Entity::SplitCell(passive->CharStatusIDs, '|');
        // Where several rows match, the order of sList decides, not the order of the passive
        // skill's status ids.
        for (const RowPtr& row : sList)
            if (row && std::find(statusIDs.begin(), statusIDs.end(), std::to_string(row->OwnerID)) != statusIDs.end())
                return row->Paramet1;
        // The first passive skill that has statuses settles the answer, so later pieces are not
        // tried even if no row matched.
        return std::nullopt;
    }
    return std::nullopt;
}

float Status::TriggerDropPropNumPercent(const Obj& launcher, bool isGold) {
    float share = 0;
    // The kind of drop is compared before the roll, so rows for the other kind draw no chance.
    for (const RowPtr& row : RowsOf(StatusFuncType::DropPropNumPercent, launcher))
        if (Utility::ToBool(row->Paramet1) == isGold && IsExecuteEvent(row, launcher))
            share += Utility::ToFloat(row->Paramet2);
    return share;
}

void Status::TriggerDropGoldNumAdd(const Obj& launcher) {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    for (const RowPtr& row : RowsOf(StatusFuncType::DropGoldNumAdd, launcher))
        if (IsExecuteEvent(row, launcher) && player) player->Gold += Int(row->Paramet1);
}

int Status::BattleDamageAdd(const Obj& Launcher, const Obj& Recevier, int damage, int) {
    // A row's Paramet3 has to equal this flag, so a row marked true works against bosses and one
    // marked false against everyone else, including a target whose type is unknown.
    const bool isBoss = RoleTypeOf(Recevier) == Entity::CharType::Boss;
    return DamageAdd(StatusFuncType::BattleDamageAdd, Launcher, damage,
                     [&](const RowPtr& row) { return Utility::ToBool(row->Paramet3) == isBoss; });
}

int Status::SpeciesCategoryDamageAdd(const Obj& Launcher, const Obj& Recevier, int damage, int) {
    auto role = RoleOf(Recevier);
    auto row = role ? LPlayerStatus::GetBaseInfo(role->RoleID) : nullptr;
    // Without a base row this stays empty. The test below then refuses every row, or an empty
    // Paramet3 would match the empty category.
    const std::string category = row ? zn::EnumName(row->SpeciesCategory) : std::string();
    return DamageAdd(StatusFuncType::SpeciesCategoryDamageAdd, Launcher, damage,
                     [&](const RowPtr& r) { return row && r->Paramet3 == category; });
}

float Status::LowerAlertDistance(const Obj& Launcher, const Obj&) {
    // Only monsters have their alert distance shortened; the heroine, the one caller, is on her own side.
    auto role = RoleOf(Launcher);
    if (!role || role->SideNum != Entity::CampType::Monster) return 1;
    // 1 leaves the distance as it is. Rows multiply: two of 0.5 give 0.5 * 0.5 = 0.25, so several
    // partial cuts do not add up to zero.
    float factor = 1;
    for (const RowPtr& row : RowsOf(StatusFuncType::LowerAlertDistance, Launcher))
        if (IsExecuteEvent(row, Launcher)) factor *= 1 - Utility::ToFloat(row->Paramet1);
    return factor;
}

// Answers the bonus alone, which the caller has to add, whereas the defense counterpart answers
// the whole value. The points come from the current player's licences, whoever the character is.
int Status::VarnikIsGloryAttackAdd(const Obj& character) {
    return FirstRowRuns(StatusFuncType::VarnikIsGlory, character) ? LicenseCupPoints() : 0;
}

// Returns the full defense with the points included, so adding the answer to defense again would
// count it twice.
int Status::VarnikIsGloryDefenseAdd(const Obj& character, int defense) {
    return FirstRowRuns(StatusFuncType::VarnikIsGlory, character) ? defense + LicenseCupPoints() : defense;
}

int Status::SoulCageAttackAdd(const Obj& character) {
    if (!FirstRowRuns(StatusFuncType::SoulCage, character)) return 0;
    auto game = DAL::StatusManager::Instance().GStatus;
    constexpr int kKillsPerPoint = 100, kMostPoints = 999;
    // Whole hundreds count: 250 kills give 2 points and 99 give none. From 99900 kills on, the
    // answer stays at 999.
    return game ? std::min(game->KilledTotalNum / kKillsPerPoint, kMostPoints) : 0;
}

// The immunity is a chance as well: it blocks when its own first row rolls successfully, and that
// roll is made once confusion has passed its own.
bool Status::Confusion(const Obj& Launcher) {
    return FirstRowRuns(StatusFuncType::Confusion, Launcher) &&
           !IsFuncTypeCanExecute(Launcher, StatusFuncType::InvalidConfusion);
}

// Each call on a character with such a row makes a new roll, so two calls may disagree. Keep the
// answer if one decision needs it twice.
bool Status::IsFuncTypeCanExecute(const Obj& launcher, StatusFuncType funcType) {
    return FirstRowRuns(funcType, launcher);
}

bool Status::HaveWeaponType(Entity::WeaponType weaponType) {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player || !player->EquipmentList) return false;
    for (const auto& item : *player->EquipmentList) {
        if (!item || item->Type != Entity::EquipmentType::Weapon) continue;
        // The weapon type is kept in the item table, not on the equipped item, so an item without
        // a table row cannot match.
        auto row = LBase::Get<Entity::EProps>(item->PropsID);
        if (row && row->WeaponType == weaponType) return true;
    }
    return false;
}

float Status::LoadingAccelerator(const Obj& launcher, float oldTime) {
    // A missing launcher answers 0, but one without a holder or rows gets oldTime back.
    if (!launcher) return 0;
    float time = oldTime;
    // Each running row cuts what is left, not the original time: 10 with two rows of 0.5 becomes 5
    // and then 2.5.
    for (const RowPtr& row : RowsOf(StatusFuncType::LoadingAccelerator, launcher))
        if (IsExecuteEvent(row, launcher)) time -= time * Utility::ToFloat(row->Paramet1);
    return time;
}

void Status::TriggerShadowDanceEvent(const Obj& launcher, const Obj& ShadowObj) {
    // The statuses are looked up on the launcher, but their events run on the shadow object.
    if (!GetHolder(launcher)) return;
    for (const ResPtr& res : GetCharStatusInfo(StatusFuncType::ShadowDanceTrigger, launcher))
        ExcuteStatusEvent(Entity::ModelType::StatusTrigger, res->MoldeID, ShadowObj, 0);
}

void Status::TriggerUseShortcutKey(const Obj& launcher) {
    // An object that is inactive in the scene triggers nothing.
    if (!launcher || !launcher->ActiveInHierarchy() || !HasActive(StatusFuncType::UseShortcutKey, launcher)) return;
    for (const RowPtr& row : RowsOf(StatusFuncType::UseShortcutKey, launcher))
        ExcuteStatusEvent(Entity::ModelType::StatusTrigger, row->OwnerID, launcher, 0);
}

// Turns a counter on the role into layers of a follow-up status. With isTrigger true the counters
// of three kinds are updated first; with false the layers are merely brought up to the stored
// counter. Only the first row of the kind is used.
void Status::RoleStatusTrigger(const Obj& launcher, StatusFuncType kind, bool isTrigger) {
    const Rows rows = RowsOf(kind, launcher);
    if (rows.empty()) return;
    const int followUp = Int(rows.front()->Paramet1);
    const int triggerStatus = rows.front()->OwnerID;
    auto role = RoleOf(launcher);
    if (!role) return;

    int counter = 0;
    switch (kind) {
        case StatusFuncType::AchievementTrigger:
            counter = role->AchievementCount;
            break;
        case StatusFuncType::CharIllustrationTrigger:
            // Every fourth trigger is worth one layer: the fourth sets the running count back to 0
            // and raises the total, so eight triggers make 2.
            if (isTrigger && ++role->CharIllustrationCount >= 4) {
                role->CharIllustrationCount = 0;
                ++role->CharIllustrationAddCount;
            }
            counter = role->CharIllustrationAddCount;
            break;
        case StatusFuncType::LevelUpTrigger:
            // The value is set from the current level and not added to, so triggering twice at one
            // level does not inflate it.
            if (isTrigger) role->LevelUpCount = zn::Div(role->Level, 2);
            counter = role->LevelUpCount;
            break;
        case StatusFuncType::MaterialTrigger:
            if (isTrigger) role->MaterialAddCount = 0;
            counter = role->MaterialAddCount;
            break;
        default:
            return;
    }
    // Stops both when the row names no follow-up status and when nothing has been counted yet.
    if (followUp < 1 || counter < 1) return;

    if (ResPtr existing = GetStatus(launcher, followUp)) {
        // Only the difference is added: a counter of 5 with 3 layers adds 2. If there are more
        // layers than the counter says, the difference is negative and nothing changes.
        AddTimes(launcher, followUp, counter - existing->m_AddBufferCount);
        return;
    }
    AddTimes(launcher, followUp, counter);
    // Remembers on the trigger status which status it brought in. This is written on the first
    // grant only, as the branch above returns early.
    if (triggerStatus > 0)
        if (ResPtr trigger = GetStatus(launcher, triggerStatus)) trigger->m_ExtrasStatusID = followUp;
}

void Status::TriggerStatisticsKillCharByCamp(const Obj& Launcher, const Obj& killedObj) {
    // The rows are a mere switch here; their cells are not read.
    if (RowsOf(StatusFuncType::StatisticsKillCharByCamp, Launcher).empty()) return;
    if (!killedObj || !GetHolder(killedObj)) return;
    auto killer = RoleOf(Launcher);
    auto killed = RoleOf(killedObj);
    if (!killer || !killed) return;
    // Counts each kill by the role as a whole, before and apart from the records by camp below.
    ++killer->KilledCharByCampStateCount;

    std::string dropModel;
    if (auto roleRow = LPlayerStatus::GetBaseInfo(killed->RoleID)) {
        // The drop model belongs to the level row that matches the killed role's level. It stays
        // empty if no row fits.
        for (const auto& level : LObjectIndex::ListRoleLevelByModelName(roleRow->LevelMode))
            if (level && level->Level == killed->Level) {
                dropModel = level->DropModel;
                break;
            }
    }
    // References the killer's own list, so a new record stays with the role.
    auto& list = killer->KilledCharCampList;
    auto record = std::find_if(list.begin(), list.end(), [&](auto& r) { return r && r->Camp == killed->SideNum; });
    // The first kill of a camp opens its record. This branch has to return, because record points
    // to the end of the list and push_back invalidates iterators.
    if (record == list.end()) {
        auto info = std::make_shared<InstanceModel::KillCharCampInfo>();
        info->Camp = killed->SideNum;
        info->KillNum = 1;
        info->DropInfo = dropModel;
        list.push_back(info);
        return;
    }
    auto& info = **record;
    ++info.KillNum;
    // A role without a level row meets no drop model: there is nothing to note.
    if (dropModel.empty()) return;
    // The first name goes in alone, so that the list does not begin with a separator.
    if (info.DropInfo.empty()) {
        info.DropInfo = dropModel;
    } else {
        // Each name is kept once: a|b stays as it is when b is met again and becomes a|b|c for c.
        // Whole pieces are compared, so a name contained in a longer one is still added.
        const auto met = Entity::SplitCell(info.DropInfo, '|');
        if (std::find(met.begin(), met.end(), dropModel) == met.end()) info.DropInfo += "|" + dropModel;
    }
}

// Keeps the layers of a follow-up status in step with the share of life lost, in both directions:
// layers are added as life falls and taken back as it rises.
void Status::CheckHPChange(const Obj& charObj) {
    if (!HasActive(StatusFuncType::LoseHP, charObj)) return;
    RowPtr chosen;
    float step = 0;
    for (const RowPtr& row : RowsOf(StatusFuncType::LoseHP, charObj)) {
        const float s = Utility::ToFloat(row->Paramet1);
        // The row with the smallest step wins, which gives the most layers for the same loss. On a
        // tie the later row is taken.
        if (!chosen || s <= step) {
            chosen = row;
            step = s;
        }
    }
    // A row without a step share would ask for endless layers.
    if (!chosen || step == 0) return;
    const int followUp = Int(chosen->Paramet2);
    const auto role = RoleOf(charObj);
    const auto& r = zn::Deref(role.get(), "role record");
    const auto attributes = r.FightAttribute;
    const int lifeLimit = zn::Deref(attributes.get(), "fight attributes").LifeLimit;
    // Without a life limit there is no share lost to count layers by.
    if (lifeLimit <= 0) return;
    const float lost = 1 - static_cast<float>(r.CurHP) / static_cast<float>(lifeLimit);
    // With a limit of 200 and 100 left, lost is 0.5, and a step of 0.125 wants 4 layers.
    const int wanted = zn::ToInt(lost / step);

    const ResPtr owner = GetStatus(charObj, chosen->OwnerID);
    // A value other than 0 means that this status has already brought in its layers. If they have
    // since gone, the lookup fails and the code falls through to add them anew.
    if (owner && owner->m_ExtrasStatusID != 0) {
        if (ResPtr layered = GetStatus(charObj, owner->m_ExtrasStatusID)) {
            // Missing layers go through the normal way of adding a status, one at a time; surplus
            // ones are removed by setting the count directly.
            if (layered->m_AddBufferCount < wanted)
                AddTimes(charObj, owner->m_ExtrasStatusID, wanted - layered->m_AddBufferCount);
            else
                layered->m_AddBufferCount = wanted;
            // At full life no layers remain: the link is dropped and the layered status is left
            // without time, so the next loss begins again with a fresh grant below.
            if (layered->m_AddBufferCount == 0) {
                owner->m_ExtrasStatusID = 0;
                layered->m_CurLastTime = 0;
            }
            return;
        }
    }
    // When nothing is wanted yet, this adds nothing although the link is still set; the next call
    // then finds no layered status and arrives here again.
    AddTimes(charObj, followUp, wanted);
    if (owner) owner->m_ExtrasStatusID = followUp;
}

void Status::RevengeMarker(const Obj& Launcher, const Obj& Recevier) {
    const Obj player = LPlayerStatus::GetCurrentPlayer();
    // Goes on only when the heroine is hit by someone other than herself.
    if (!player || Recevier != player || Launcher == player) return;
    // Rolled before anything is cleared, so a failed roll leaves the earlier mark in place.
    if (!IsFuncTypeCanExecute(player, StatusFuncType::RevengeMarker)) return;
    // Takes off both marks, since the earlier attacker may have been a boss or a monster. The
    // heroine and objects on other layers are skipped.
    auto unmark = [&](const Obj& obj) {
        if (!obj || obj == player || obj->Layer() != kCharacterLayer) return;
        ClearCurrentStatus(kRevengeMarkStatus, obj);
        ClearCurrentStatus(kBossRevengeMarkStatus, obj);
    };
    if (auto* gate = LMapStatus::GateObjController.Get()) {
        // A copy is walked, so the loop stays valid if clearing a status changes the live list;
        // the same goes for the created objects below.
        const auto objects = gate->allObjList;
        for (const auto& [name, obj] : objects) unmark(obj);
    }
    const auto created = LMapStatus::CreatedObjList;
    for (const Obj& obj : created) unmark(obj);
    const int mark = RoleTypeOf(Launcher) == Entity::CharType::Boss ? kBossRevengeMarkStatus : kRevengeMarkStatus;
    // The new mark must come after the clearing, because the attacker may be in either list and
    // would lose it at once.
    AddStatusToChar(player, Launcher, mark);
}

// The rows are those of Launcher, and each one that passes its roll puts its status on Recevier.
// Paramet1 is the status id; Paramet2 goes along as the last argument.
void Status::BeAttackedAddBuff(const Obj& Launcher, const Obj& Recevier, int) {
    if (!HasActive(StatusFuncType::BeAttackedAddBuff, Launcher)) return;
    for (const RowPtr& row : RowsOf(StatusFuncType::BeAttackedAddBuff, Launcher))
        if (IsExecuteEvent(row, Launcher))
            AddStatusToChar(Launcher, Recevier, Int(row->Paramet1), 0, 0, Utility::ToFloat(row->Paramet2));
}

void Status::AutomaticInjection(const Obj& receiver) {
    if (!HasActive(StatusFuncType::AutomaticInjection, receiver)) return;
    auto role = RoleOf(receiver);
    if (!role) return;
    const auto attributes = role->FightAttribute;
    const int lifeLimit = zn::Deref(attributes.get(), "fight attributes").LifeLimit;
    constexpr float kLowLifeShare = 0.2f;
    // Goes on at a fifth of the life limit or less: with a limit of 100, 20 qualifies and 21 does
    // not.
    if (static_cast<float>(role->CurHP) > kLowLifeShare * static_cast<float>(lifeLimit)) return;
    // The first shortcut slot is the one used; items in other slots are not considered.
    if (role->ShortcutKeyList.empty() || !role->ShortcutKeyList.front()) return;
    // A reference to the role's own slot, so that lowering Num below really uses up the item.
    auto& slot = *role->ShortcutKeyList.front();
    if (slot.Num <= 0) return;
    // An item without its table row is not used at all.
    auto item = LBase::Get<Entity::EProps>(slot.PropsID);
    if (!item) return;
    --slot.Num;
    // HPRecover is a share of the life limit, not a number of points: 0.5 with a limit of 200
    // heals 100.
    const int heal = zn::ToInt(item->HPRecover * static_cast<float>(lifeLimit));
    const Obj player = LPlayerStatus::GetCurrentPlayer();
    if (auto playerRole = LPlayerStatus::GetCurrentPlayerStatus()) playerRole->AddCurHP(heal, player);
    constexpr int kHealNumber = 3;
    SkillEventsAct::HpFace(kHealNumber, receiver->Position(), heal, receiver == player, receiver);
    Effect::PlayEffectByBindObj("Hprestore_now", receiver, true, false, std::nullopt, 0, 0, 0, false, false);
}

}  // namespace Model::Logic
