// Tolerance interrupts, equipment bonuses, counter and defence skills, clone values, silence and hit counters.
#include <algorithm>
#include <cmath>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/status/Status.h"
#include "Model/Logic/status/StatusRowReading.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "combat/ReplisomeObj.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "presentation/Effect.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::StatusFuncType;
using StatusRowReading::Int;
using StatusRowReading::LenientInt;
using StatusRowReading::RoleOf;

namespace {

// Boss body parts live on their own layer; they are never picked as the target of a clone.
constexpr int kBodyPartLayer = 12;
// Characters this hard to interrupt are never the target of a kill clone.
constexpr int kCloneTargetToleranceLimit = 500;
// The counter skills of a hit: on the ground from the right or left, in the air from the right or left.
constexpr int kGroundCounterFromRight = 2951, kGroundCounterFromLeft = 2949;
constexpr int kAirCounterFromRight = 2957, kAirCounterFromLeft = 2955;

// A status without a template counts as having no cooldown, which makes it the first choice in
// ShortestCooldown.
float TemplateCooldown(const Status::ResPtr& res) { return res->resModel ? res->resModel->CountCoolingTime : 0.f; }

// The status of the kind whose template cooldown is shortest (the earliest on ties).
Status::ResPtr ShortestCooldown(const Status::ResList& records) {
    // An empty list gives null, so callers have to test the result or know that the list has
    // entries. For template cooldowns 8, 5 and 5 the second record is picked.
    Status::ResPtr picked;
    for (const auto& res : records)
        if (!picked || TemplateCooldown(res) < TemplateCooldown(picked)) picked = res;
    return picked;
}

// Gives the full duration from the template; the time still left is m_CurLastTime.
float TemplateLastTime(const Status::ResPtr& res) { return res->resModel ? res->resModel->LastTime : 0.f; }

// A character without a role record or attributes has tolerance 0, so it falls below any positive
// power or limit it is compared with.
int ToleranceOf(const Status::Obj& obj) {
    auto role = RoleOf(obj);
    return role && role->FightAttribute ? role->FightAttribute->Tolerance : 0;
}

// Tells whether the skill is in the character's cast list. No record and no list both mean no.
bool HasCastOf(const Status::Obj& character, int skillID) {
    auto role = RoleOf(character);
    if (!role || !role->SkillCastList) return false;
    return std::any_of(role->SkillCastList->begin(), role->SkillCastList->end(),
                       [&](auto& cast) { return cast && cast->SkillID == skillID; });
}

// Returns the first entry for the skill, or null. The entry is needed where the command slot
// matters, as in TriggerSkillSpecialEvent.
std::shared_ptr<InstanceModel::IMRoleSkillCast> CastOf(const Status::Obj& character, int skillID) {
    auto role = RoleOf(character);
    if (!role || !role->SkillCastList) return nullptr;
    for (const auto& cast : *role->SkillCastList)
        if (cast && cast->SkillID == skillID) return cast;
    return nullptr;
}

// The four command slots whose skills count as special commands.
bool IsSpecialCommand(int commandID) { return commandID == 3 || commandID == 4 || commandID == 9 || commandID == 12; }

// Compares the row pointers, not their contents: two separate rows with equal cells are both kept,
// while one row met twice runs once.
void AddOnce(Status::Rows& rows, const Status::RowPtr& row) {
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
}

// The two defences differ in the reading of their threshold and in what the counter is compared in.
enum class DefendBy { Value, Share };

// Collects the life lost over several hits in the status record and starts a counter skill once
// the threshold is reached. The active row with the lowest threshold is the one that counts.
// changeHP is altered only after the skill has started; the earlier returns leave the hit as it
// was.
void LoseLifeDefend(const Status::Obj& launcher, int& changeHP, const std::string& attackType, DefendBy by) {
    const StatusFuncType kind =
        by == DefendBy::Value ? StatusFuncType::LoseLifeValueDefend : StatusFuncType::LoseLifeDefend;
    CharInstanceModel* holder = Status::GetHolder(launcher);
    if (!holder) return;

    Status::ResPtr kept;
    float threshold = 0;
    int skillID = 0;
    for (const Status::ResPtr& res : Status::GetCharStatusInfo(kind, launcher)) {
        // Records whose remaining time has run out are passed over, even if they are still listed.
        if (!(res->m_CurLastTime > 0)) continue;
        for (const Status::RowPtr& row : Status::GetOneStatusFuncEventList(kind, res)) {
            if (!Status::IsExecuteEvent(row, launcher)) continue;
            // The attack type must be equal to Paramet3, whereas DefendSkill searches for it
            // inside a longer text. An empty cell accepts every type.
            if (!row->Paramet3.empty() && row->Paramet3 != attackType) continue;
            const float t =
                by == DefendBy::Value ? static_cast<float>(Int(row->Paramet1)) : Utility::ToFloat(row->Paramet1);
            // The lowest threshold wins and the earlier row stays on a tie. The skill id is taken
            // together with the threshold, so both come from the same row.
            if (kept && !(t < threshold)) continue;
            kept = res;
            threshold = t;
            skillID = by == DefendBy::Value ? Int(row->Paramet2) : LenientInt(row->Paramet2);
        }
    }
    // A threshold of 0 means there is nothing to defend with. Value mode also needs a skill id
    // before it starts counting; share mode counts first and tests the skill below.
    if (!kept || threshold == 0 || (by == DefendBy::Value && skillID == 0)) return;

    // A reference into the status record, so the sum survives between hits and the reset further
    // down reaches the same field. Each mode has its own counter.
    int& counter = by == DefendBy::Value ? kept->loseLifeValCount : kept->loseLifeCount;
    // The absolute value is added because changeHP is negative for damage.
    counter += std::abs(changeHP);
    const int total = counter;
    const auto role = holder->RoleStatus;
    const float lifeLimit =
        static_cast<float>(zn::Deref(zn::Deref(role.get(), "role record").FightAttribute.get()).LifeLimit);
    // Value mode compares life points and share mode compares a fraction of the life limit. With a
    // limit of 1000, 260 collected points are 0.26, enough for a threshold of 0.25.
    const float compared = by == DefendBy::Value ? static_cast<float>(total) : static_cast<float>(total) / lifeLimit;
    if (!(compared >= threshold) || (by == DefendBy::Share && skillID < 1)) return;
    // The counter is kept on this return. Damage taken during the cooldown or while silenced still
    // adds up, so the first matching hit afterwards can start the skill at once.
    if (kept->m_CountCoolingTime > 0 || Status::IsSilenceSkill(launcher, skillID, false)) return;

    // Cleared before the skill is tried, so the collected damage is spent even if SkillBreak
    // refuses.
    counter = 0;
    auto& skills = zn::Deref(launcher->GetComponent<CharSkillCtr>(), "skill controller");
    auto& ctr = zn::Deref(launcher->GetComponent<CharCtr>(), "character controller");
    if (!skills.SkillBreak(skillID, zn::Deref(ctr.m_CharStatesParams.get(), "character state record").IsCharForword, 0,
                           false, false, true, 0, false, false))
        return;
    if (auto skill = LBase::Get<Entity::ESkills>(skillID))
        zn::Deref(ctr.m_CharStatesParams.get(), "character state record").m_CurrentDefendSkill = skill->ClipName;

    // Only the part of the hit beyond the threshold is taken.
    if (by == DefendBy::Value) {
        if (static_cast<float>(total) > threshold) changeHP += total - static_cast<int>(threshold);
    } else {
        changeHP += zn::ToInt((compared - threshold) * lifeLimit);
    }
    // The cooldown and the trigger events belong to a counter that really started; a refused one
    // has returned above.
    kept->m_CountCoolingTime = TemplateCooldown(kept);
    Status::ExcuteStatusTriggerEvent(kind, launcher);
}

// The silence twins differ only in the flag they read.
bool IsSilenced(const Status::Obj& recevier, bool IsJudgeCurrentMotion, std::string Entity::EStatusFuncEvent::*flag) {
    // The flag is a pointer to the row column to read, which lets both silence checks share this
    // code.
    const Status::Rows rows = Status::GetCurrentStatusFuncEventList(StatusFuncType::Silence, recevier);
    if (rows.empty()) return false;
    // For the current player one Silence row is enough. The answer comes before the columns are
    // read, so no status is added on this path.
    if (recevier->Name() == LPlayerStatus::CurrentPlayer) return true;
    for (const Status::RowPtr& row : rows) {
        if (!Utility::ToBool((*row).*flag)) continue;
        const int addedStatus = LenientInt(row->Paramet3);
        // The query has a side effect when IsJudgeCurrentMotion is true: the status named in
        // Paramet3 is put on the character. Pass false to ask without changing it. The first row
        // with its flag set ends the search.
        if (IsJudgeCurrentMotion && addedStatus >= 1) Status::AddStatusToChar(recevier, recevier, addedStatus);
        return true;
    }
    return false;
}

}  // namespace

// Ready when the status with the shortest template cooldown is no longer cooling.
// GetEnforeInterruptObjsOnTorlence starts the cooldown on a record chosen in the same way, so the
// two must keep using ShortestCooldown.
bool Status::IsEnforeInterruptOnTorlence(const Obj& Launcher) {
    const ResPtr picked = ShortestCooldown(GetCharStatusInfo(StatusFuncType::EnforeInterruptOnTorlence, Launcher));
    return picked && picked->m_CountCoolingTime <= 0;
}

std::vector<Status::Obj> Status::GetEnforeInterruptObjsOnTorlence(const Obj& Launcher,
                                                                  const std::vector<Obj>& Receviers) {
    const ResList records = GetCharStatusInfo(StatusFuncType::EnforeInterruptOnTorlence, Launcher);
    // Without the status the receivers come back unfiltered, and the same happens below when the
    // summed power is not positive. An empty result therefore differs in meaning: the status is
    // there, but nobody was weak enough.
    if (records.empty()) return Receviers;
    // Power adds up over the statuses, multiplied by their stacks: 100 with two stacks plus 50
    // with one makes 250. A target with tolerance 249 is forced, one with 250 is not. This method
    // does not test the cooldown itself.
    int power = 0;
    for (const ResPtr& res : records)
        for (const RowPtr& row : GetOneStatusFuncEventList(StatusFuncType::EnforeInterruptOnTorlence, res))
            power += Int(row->Paramet1) * res->m_AddBufferCount;
    const ResPtr picked = ShortestCooldown(records);
    if (power <= 0) return Receviers;
    std::vector<Obj> forced;
    for (const Obj& target : Receviers)
        if (target && GetHolder(target) && ToleranceOf(target) < power) forced.push_back(target);
    // The cooldown is spent only if at least one target was forced. picked is not null here,
    // because the record list was found not to be empty.
    if (!forced.empty()) picked->m_CountCoolingTime = TemplateCooldown(picked);
    return forced;
}

// Raises the attributes in place and returns the same record. The shares apply to the current
// values, so calling it again on the same record compounds them; it should be given a freshly
// built sum.
Status::AttributePtr Status::TriggerEquipmentAdd(const Obj& character, const AttributePtr& sum) {
    const ResList records = GetCharStatusInfo(StatusFuncType::EquipmantAdd, character);
    if (records.empty() || !sum) return sum;
    float s[7] = {};
    for (const ResPtr& res : records) {
        const Rows rows = GetOneStatusFuncEventList(StatusFuncType::EquipmantAdd, res);
        if (rows.empty()) continue;
        // Just the first row of a status is read, and its seven cells line up by position with the
        // seven attributes below. Changing the order in one place requires the same change in the
        // other.
        const auto& row = *rows.front();
        const std::string* p[7] = {&row.Paramet1, &row.Paramet2, &row.Paramet3, &row.Paramet4,
                                   &row.Paramet5, &row.Paramet6, &row.Paramet7};
        const auto layers = static_cast<float>(res->m_AddBufferCount);
        for (int i = 0; i < 7; ++i) s[i] += Utility::ToFloat(*p[i]) * layers;
    }
    auto& a = *sum;
    // The shares of the statuses are summed before they are applied, and a total of 0 or less
    // changes nothing. Whole-number attributes lose the fraction: Attack 105 with a total of 0.5
    // gains 52 and becomes 157.
    if (s[0] > 0) a.LifeRevertSpeed += s[0] * a.LifeRevertSpeed;
    if (s[1] > 0) a.EnergyRevertSpeed += s[1] * a.EnergyRevertSpeed;
    if (s[2] > 0) a.Attack += zn::ToInt(s[2] * static_cast<float>(a.Attack));
    if (s[3] > 0) a.CriticalStrikeOdds += s[3] * a.CriticalStrikeOdds;
    if (s[4] > 0) a.Critical += s[4] * a.Critical;
    if (s[5] > 0) a.LifeLimit += zn::ToInt(s[5] * static_cast<float>(a.LifeLimit));
    if (s[6] > 0) a.Defend += zn::ToInt(s[6] * static_cast<float>(a.Defend));
    return sum;
}

void Status::TriggerSkillSpecialEvent(const Obj& Launcher, int skillID) {
    // The cast entry supplies the command slot, so a skill outside the character's cast list fires
    // no events.
    const auto cast = CastOf(Launcher, skillID);
    if (!cast) return;
    Rows matching;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::SkillSpecialEvent, Launcher)) {
        const bool everySkill = Utility::ToBool(row->Paramet1);
        const bool specialOnly = Utility::ToBool(row->Paramet2);
        // A row with Paramet1 set serves every skill. Otherwise Paramet2 must agree with the slot:
        // true serves the special commands and false serves the remaining ones, not both.
        if (everySkill || specialOnly == IsSpecialCommand(cast->CommandID)) AddOnce(matching, row);
    }
    // The events run after the row scan has finished, so their effects cannot change which rows
    // were selected for this cast.
    for (const RowPtr& row : matching) ExcuteStatusEvent(Entity::ModelType::StatusTrigger, row->OwnerID, Launcher, 0);
}

void Status::TriggerSkillEmphasis(const Obj& Launcher, int skillID, int frameID) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::SkillEmphasis)) return;
    // Rows are gathered first and run afterwards, once for each row that names the skill and
    // passes its execution test.
    Rows targets;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::SkillEmphasis, Launcher))
        if (StatusRowReading::NamesId(row->Paramet1, skillID) && IsExecuteEvent(row, Launcher)) AddOnce(targets, row);
    for (const RowPtr& row : targets) {
        const auto& events = LObjectIndex::ListStatusEventByEventTypeAndOwnerIdAndLayer(
            Entity::ModelType::StatusTrigger, row->OwnerID, 0);
        if (events.empty()) continue;
        // events refers to a list held by the index. The copy gives the event run its own list and
        // shared ownership of the entries.
        std::vector<std::shared_ptr<Entity::EStatusEvent>> copy(events.begin(), events.end());
        // The events receive the skill frame and the row's Paramet1 text as arguments, in this
        // order.
        EventManager::ExcuteAllEvent(copy, Launcher, {std::any(frameID), std::any(row->Paramet1)});
    }
}

void Status::TriggerKillEnemyBaseOnTorlence(const Obj& Launcher, const Obj& deadObj,
                                            const std::vector<Obj>& FriendlyObjs) {
    // Possible targets are friendly characters that have their own holder, are not on the body
    // part layer and stay below the tolerance limit; tolerance 500 is already too high.
    std::vector<Obj> candidates;
    for (const Obj& friendly : FriendlyObjs)
        if (friendly && friendly->Layer() != kBodyPartLayer && GetOwnHolder(friendly) &&
            ToleranceOf(friendly) < kCloneTargetToleranceLimit)
            candidates.push_back(friendly);
    CharInstanceModel* holder = GetHolder(Launcher);
    if (candidates.empty() || !holder || !holder->IsHaveCurrentStatus(StatusFuncType::KillEnemyBaseOnTorlance)) return;
    const int deadTolerance = ToleranceOf(deadObj);
    Obj target;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::KillEnemyBaseOnTorlance, Launcher)) {
        // Paramet1 is the highest tolerance of the dead character that the row accepts. A row with
        // 200 accepts a victim of 200 but not one of 201.
        if (!IsExecuteEvent(row, Launcher) || Int(row->Paramet1) < deadTolerance) continue;
        // The candidate list cannot be empty here because of the return above. The first accepted
        // row picks the target and ends the loop, so one kill makes at most one clone.
        target = candidates[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(candidates.size())))];
        break;
    }
    if (!target) return;
    constexpr int kCloneType = 3;
    ReplisomeObj::GenerateReplisome(Launcher, Launcher->Position(), target, zn::Vec3(1, 0, 0), 10.f, "", "", "", true,
                                    kCloneType, "", 100, 0.1f, false, 3.0f, "", false);
}

// The Launcher is the defender who answers the hit, and the Recevier serves only to tell the side.
// True is returned once the counter has been requested; the false paths start no skill.
bool Status::TriggerDefendQE(const Obj& Launcher, const Obj& Recevier) {
    if (!GetHolder(Launcher)) return false;
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::DefendQE, Launcher);
    if (rows.empty() || !IsExecuteEvent(rows.front(), Launcher)) return false;

    auto& ctr = zn::Deref(Launcher->GetComponent<CharCtr>(), "character controller");
    auto& state = *ctr.m_CharStatesParams;
    // Facing, clip and animation time are stored before SkillBreak below replaces the running
    // action; read later, they would describe the counter instead.
    state.BreakSkillForward = state.IsCharForword;
    state.BreakSkillName = ctr.GetCurrentPlayingAnimationClip();
    state.BreakSkillFrame = ctr.ani ? ctr.ani->GetCurrentStateInfo().normalizedTime : 0.f;

    // Positive when the defender stands to the right of the other character. Equal positions fall
    // into the left case.
    const float d = Launcher->Position().x - Recevier->Position().x;
    int counter = 0;
    bool facing = false;
    // The value 0 selects the ground counters. From 1 upward the air counters apply, and they also
    // need the UnlockAirQE status. Values in between, or in the air without that status, give no
    // counter.
    if (state.m_FloatPara == 0) {
        counter = d > 0 ? kGroundCounterFromRight : kGroundCounterFromLeft;
        facing = !(d > 0);
    } else if (state.m_FloatPara >= 1 && GetHolder(Launcher)->IsHaveCurrentStatus(StatusFuncType::UnlockAirQE)) {
        counter = d > 0 ? kAirCounterFromRight : kAirCounterFromLeft;
        facing = d > 0;
    } else {
        return false;
    }
    // The character must have the chosen counter in its cast list; the status alone does not grant
    // the skill.
    if (!HasCastOf(Launcher, counter)) return false;
    constexpr float kCounterDisableTime = 10000;
    zn::Deref(Launcher->GetComponent<CharSkillCtr>(), "skill controller")
        .SkillBreak(counter, facing, kCounterDisableTime, true, true, false, 0, false, false);
    return true;
}

// Seconds from several rows add up. A character without a holder gets 0.
float Status::TriggerAddIterruptInvincibleTime(const Obj& Launcher) {
    if (!GetHolder(Launcher)) return 0;
    float seconds = 0;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::AddIterruptInvincibleTime, Launcher))
        if (IsExecuteEvent(row, Launcher)) seconds += Utility::ToFloat(row->Paramet1);
    return seconds;
}

// Threshold in life points: with Paramet1 at 300, hits of 120 and 200 collect 320, and the second
// one asks for the counter skill.
void Status::TriggerLoseLifeValueDefend(const Obj& launcher, int& changeHP, const std::string& attackType) {
    LoseLifeDefend(launcher, changeHP, attackType, DefendBy::Value);
}

// Threshold as a share of the life limit, so the same row demands more damage from a character
// with more life.
void Status::TriggerLoseLifeDefend(const Obj& launcher, int& changeHP, const std::string& attackType) {
    LoseLifeDefend(launcher, changeHP, attackType, DefendBy::Share);
}

// The largest limit among the rows wins and they do not add up. The answer is 0 without the status
// and is not negative, since the search starts there.
int Status::GetEnergyLimit(const Obj& character) {
    CharInstanceModel* holder = GetHolder(character);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::EnergyLimit)) return 0;
    int limit = 0;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::EnergyLimit, character))
        limit = std::max(limit, Int(row->Paramet1));
    return limit;
}

float Status::GetReplisomeState(const Obj& Launcher, int type) {
    if (!GetHolder(Launcher)) return 0;
    float attack = 0, damageTaken = 0, life = 0;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::ReplisomeState, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        attack += Utility::ToFloat(row->Paramet1);
        damageTaken += Utility::ToFloat(row->Paramet2);
        life += Utility::ToFloat(row->Paramet3);
    }
    // Type 1 asks for the attack sum and type 2 for the damage taken sum; every other number gives
    // the life sum.
    return type == 1 ? attack : type == 2 ? damageTaken : life;
}

float Status::GetReplisomeAddTime(const Obj& Launcher, const Obj& replisomeObj) {
    if (!GetHolder(Launcher)) return 0;
    float seconds = 0;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::ReplisomeAddLastTime, Launcher))
        if (IsExecuteEvent(row, Launcher)) seconds += Utility::ToFloat(row->Paramet1);
    // The trigger events also receive the clone, and they run only when time is really added. The
    // call is therefore more than a query, and repeating it for one clone fires them again.
    if (seconds > 0) ExcuteStatusTriggerEvent(StatusFuncType::ReplisomeAddLastTime, Launcher, replisomeObj);
    return seconds;
}

// The status is chosen by its full duration, but the time still left on it is returned. With one
// of 10 seconds that has 2 left and one of 6 that has 5 left, the answer is 2.
float Status::GetCharComboValidTime(const Obj& Recevier) {
    ResPtr longest;
    for (const ResPtr& res : GetCharStatusInfo(StatusFuncType::ComboCount, Recevier))
        if (!longest || TemplateLastTime(res) > TemplateLastTime(longest)) longest = res;
    return longest && longest->m_CurLastTime > 0 ? longest->m_CurLastTime : 0.f;
}

// Paramet1 of the Silence row governs the blade rebound, while IsSilenceDefendSkill reads
// Paramet2, so one row can silence either or both.
bool Status::IsSilenceReboundKnife(const Obj& Recevier, bool IsJudgeCurrentMotion) {
    return IsSilenced(Recevier, IsJudgeCurrentMotion, &Entity::EStatusFuncEvent::Paramet1);
}

bool Status::IsSilenceDefendSkill(const Obj& Recevier, bool IsJudgeCurrentMotion) {
    return IsSilenced(Recevier, IsJudgeCurrentMotion, &Entity::EStatusFuncEvent::Paramet2);
}

// Each row that names an effect plays it at the hit position, so several equipment effects can
// show for one hit.
void Status::TriggerEquipmentEffect(const Obj& Launcher, const Obj& Recevier, zn::Vec3 hitPosition, bool forword) {
    if (!GetHolder(Launcher)) return;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::EquipmentHitEffect, Launcher))
        if (!row->Paramet1.empty())
            Effect::PlayEffectByWorldPos(row->Paramet1, hitPosition, Recevier, true, forword, 0, 0, false);
}

// Counts the hits on the character in a cycle of n, runs the event list set for a certain count
// and keeps the status effect in step. The count and its timers live in the character state
// record, not in the status.
void Status::TriggerSpecialInjuredCount(const Obj& Recevier) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::SpecialInjureCount, Recevier);
    auto* ctr = Recevier->GetComponent<CharCtr>();
    if (rows.empty() || !GetHolder(Recevier) || !ctr) return;
    const RowPtr& row = rows.front();
    // At least 1, because the decay time is divided by n below.
    const int n = std::max(1, LenientInt(row->Paramet1));
    const float hold = Utility::ToFloat(row->Paramet2), decay = Utility::ToFloat(row->Paramet3);
    const std::string& effectName = row->Paramet4;

    auto& state = *ctr->m_CharStatesParams;
    // The timing is taken from the row while the stored hold time is still 0. Once a hold time
    // other than 0 is stored, later hits reuse it. With a Paramet3 of 6 and n of 3, the stored
    // step is 2.
    if (state.m_SpecialCountCoolingDeltaTime == 0) {
        state.m_SpecialCountCoolingDeltaTime = hold;
        state.m_SpecialCountCoolingTime = decay / static_cast<float>(n);
    }
    // Both running timers go back to their full values on each counted hit.
    state.m_CurrentSpecialCountCoolingDeltaTime = state.m_SpecialCountCoolingDeltaTime;
    state.m_CurrentSpecialCountCoolingTime = state.m_SpecialCountCoolingTime;
    ++state.m_CurrentSpecialCount;

    if (!row->Paramet5.empty()) {
        // Paramet5 holds entries split by '|', each a count and a list name split by '#'. With
        // "3#A|5#B" the third hit runs A and the fifth runs B, provided n is large enough. An
        // entry without a name is skipped, and the first match ends the search.
        for (const std::string& pair : Entity::SplitCell(row->Paramet5, '|')) {
            const auto parts = Entity::SplitCell(pair, '#');
            if (Int(parts.front()) != state.m_CurrentSpecialCount || parts.size() < 2) continue;
            LCharSkillExecutor::Executor(Recevier->GetComponent<CharActionCallBacks>(), ctr->GetRealRoleName(),
                                         parts[1], 0, 1, ctr->OtherWeaponID);
            break;
        }
    }
    // The wrap comes after the lists above, so an entry for count n itself is still reached. With
    // n of 3 the count goes 1, 2, 3 and is then stored as 0.
    if (state.m_CurrentSpecialCount >= n) state.m_CurrentSpecialCount = 0;
    if (effectName.empty()) return;
    // The first hit of a cycle creates the effect and later ones update it. The hit that wraps the
    // count passes 0, which removes the effect.
    if (state.m_CurrentSpecialCount == 1)
        PlayStatusEffect(Recevier, effectName, row->OwnerID, Entity::EffectPlayPositionType::Middle, 1, true);
    else
        UpdateSpecialInjuredCountEffect(Recevier, state.m_CurrentSpecialCount);
}

void Status::UpdateSpecialInjuredCountEffect(const Obj& Recevier, int count) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::SpecialInjureCount, Recevier);
    if (rows.empty() || rows.front()->Paramet4.empty()) return;
    const RowPtr& row = rows.front();
    // A positive count updates the effect if the status is still on the character. Zero removes it
    // by owner id and effect name, which needs no status record.
    if (count > 0) {
        if (ResPtr res = GetStatus(Recevier, row->OwnerID)) UpdateStatusEffect(Recevier, res, count);
    } else if (auto* ctr = Recevier->GetComponent<CharCtr>()) {
        ctr->RemoveStatusEffect(row->OwnerID, row->Paramet4);
    }
}

}  // namespace Model::Logic
