// Skill replacement, no-cost casts, heavy energy use, life-share damage bonuses, kills and linked statuses.
#include <cmath>

#include "Model/Entity/SplitText.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/status/Status.h"
#include "Model/Logic/status/StatusRowReading.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Check.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::StatusFuncType;
using StatusRowReading::RoleOf;

namespace {

using SkillCastPtr = std::shared_ptr<InstanceModel::IMRoleSkillCast>;

// Looks the character's cast entry up by skill ID. Null covers three cases: no role, no cast list,
// or no entry with that ID. Callers treat null as "nothing noted" and go on rather than fail.
SkillCastPtr FirstCastOf(const Status::Obj& character, int skillID) {
    auto role = RoleOf(character);
    if (!role || !role->SkillCastList) return nullptr;
    for (const auto& cast : *role->SkillCastList)
        if (cast && cast->SkillID == skillID) return cast;
    return nullptr;
}

// A use of the window: the count goes down, and the window stays usable only while uses remain or a passive
// skill backs the status; a record whose count ran out keeps its flag and ends through the count.
void CloseReplaceWindow(const Status::ResPtr& res) {
    // With count 3 the record goes to 2 and the flag is cleared, so TriggerReplaceSkillWaitingTime
    // can open it again, as that method skips records whose flag is still set. With count 1 and no
    // passive skill it goes to 0, the flag stays set and the record is not reopened.
    if (res->m_CurLastCount >= 1) --res->m_CurLastCount;
    if (res->m_CurLastCount > 0 || res->PassiveSkillID >= 1) res->m_isTrigger = false;
    // ReplaceSkill needs a time above 0 as well as the flag, so zeroing the time shuts the window
    // even where the flag was kept.
    res->TriggerValidTime = 0;
}

// Asks the skill controller to break into the replacement, keeping the character's present facing.
// The answer matters: ReplaceSkill runs the status event and closes the window only when it is
// true. A missing cast entry is passed on as command 0.
bool BreakInto(const Status::Obj& character, int replacement, float disableTime, const SkillCastPtr& replacedCast,
               bool isCombo, bool asReplacement) {
    auto& skills = zn::Deref(character->GetComponent<CharSkillCtr>(), "skill controller");
    auto& ctr = zn::Deref(character->GetComponent<CharCtr>(), "character controller");
    return skills.SkillBreak(
        replacement, zn::Deref(ctr.m_CharStatesParams.get(), "character state record").IsCharForword, disableTime,
        false, false, true, replacedCast ? replacedCast->CommandID : 0, isCombo, asReplacement);
}

// The life share of a role; a role without a life limit has no share to speak of and counts as 0.
float LifeShare(const InstanceModel::IMRole& role) {
    const auto attributes = role.FightAttribute;
    const int limit = zn::Deref(attributes.get(), "fight attributes").LifeLimit;
    // Guards the division below. The casts there keep the fraction: 300 life of 1200 gives 0.25,
    // where whole-number division would give 0.
    if (limit <= 0) return 0.0f;
    return static_cast<float>(role.CurHP) / static_cast<float>(limit);
}

}  // namespace

// Answers which skill to use in place of skillID: the replacement from the first row that applies,
// skillID itself when none does, or 0 when the character has no status holder. IsTrigger asks for
// the switch to be carried out; without it a row that has no prerequisites only reports its
// replacement.
int Status::ReplaceSkill(const Obj& Launcher, int skillID, bool isCombo, bool IsTrigger) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder) return 0;
    if (!holder->IsHaveCurrentStatus(StatusFuncType::ReplaceSkill)) return skillID;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::ReplaceSkill, Launcher)) {
        std::vector<std::string> prerequisites;
        if (!row->Paramet1.empty()) prerequisites = Entity::SplitCell(row->Paramet1, '#');
        const int replaced = StatusRowReading::Int(row->Paramet2), replacement = StatusRowReading::Int(row->Paramet3);
        // Ids of 0 or below count as unset, so a half-filled row is passed over and can't turn a
        // skill into 0, which here means "no holder".
        if (replacement <= 0 || replaced <= 0 || replaced != skillID) continue;

        const SkillCastPtr replacedCast = FirstCastOf(Launcher, replaced);
        // The row's record only counts while it lasts: an ended one waits for the tick to remove it.
        const ResPtr res = GetCurrentCharStatusInfo(row, Launcher);
        if (!res) continue;
        auto& skills = zn::Deref(Launcher->GetComponent<CharSkillCtr>(), "skill controller");
        // Comes before the window test on purpose: once the replacement is running its window has
        // already been shut, and repeated calls must still answer with the replacement.
        if (skills.GetCurrentSkillID(std::nullopt, false) == replacement) return replacement;
        if (!res->m_isTrigger || !(res->TriggerValidTime > 0)) continue;

        if (prerequisites.empty()) {
            if (!IsTrigger) return replacement;
            // TriggerValidTime is handed over as the disable time, so the break has to come before
            // CloseReplaceWindow sets it to 0. The status event also runs before the count goes
            // down. If the break fails, the window stays open and the next row is tried.
            if (BreakInto(Launcher, replacement, res->TriggerValidTime, replacedCast, isCombo, false)) {
                ExcuteStatusEvent(Entity::ModelType::StatusTrigger, res->MoldeID, Launcher, 0);
                CloseReplaceWindow(res);
                return replacement;
            }
            continue;
        }
        const bool inSkill =
            zn::Deref(zn::Deref(Launcher->GetComponent<CharCtr>(), "character controller").m_CharStatesParams.get(),
                      "character state record")
                .m_InSkill;
        bool replacedNow = false;
        for (const std::string& piece : prerequisites) {
            const SkillCastPtr before = FirstCastOf(Launcher, StatusRowReading::Int(piece));
            // A prerequisite blocks only when it has a cast entry whose count is used up. One that
            // is not in the cast list lets the row go on.
            if (before && before->CastCount <= 0) continue;
            // Outside a skill the break is made even when IsTrigger is false. Inside a skill
            // without IsTrigger nothing is changed, and the replacement is merely reported.
            if (!inSkill || IsTrigger) {
                if (BreakInto(Launcher, replacement, res->TriggerValidTime, replacedCast, isCombo, true)) {
                    // Uses up the prerequisite, so the test above refuses it until its cast count
                    // rises again.
                    if (before) before->CastCount = 0;
                    ExcuteStatusEvent(Entity::ModelType::StatusTrigger, res->MoldeID, Launcher, 0);
                    CloseReplaceWindow(res);
                    replacedNow = true;
                }
            } else {
                replacedNow = true;
            }
        }
        if (replacedNow) return replacement;
    }
    return skillID;
}

// Tells whether the cast is free. The first row whose event may execute decides, and later rows
// are not looked at. With isCheck the answer costs nothing; without it one use is taken from the
// row's record. An empty Paramet1 puts no limit on the skill.
bool Status::TriggerEnergyConservation(const Obj& Launcher, int skillID, bool isCheck) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::EnergyConservation)) return false;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::EnergyConservation, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        if (!row->Paramet1.empty() && row->Paramet1.find(std::to_string(skillID)) == std::string::npos) return false;
        if (isCheck) return true;
        if (ResPtr res = GetCurrentCharStatusInfo(row, Launcher)) --res->m_CurLastCount;
        return true;
    }
    return false;
}

void Status::TriggerMoreEnergyConsume(const Obj& Launcher, int energyCost, bool isTransform, int cost) {
    if (!GetHolder(Launcher)) return;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::MoreEnergyConsumeTrigger, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        const int threshold = StatusRowReading::LenientInt(row->Paramet1);
        // For a transform, energyCost is the whole amount and cost the part the cast had already
        // spent. With a threshold of 50, a whole of 80 and 30 spent, the event fires; with 60
        // spent it does not, because the cast alone had passed the threshold.
        if (energyCost >= threshold && (!isTransform || threshold >= cost))
            ExcuteStatusEvent(Entity::ModelType::StatusTrigger, row->OwnerID, Launcher, 0);
    }
}

int Status::TriggerHPTransformDamage(const Obj& Launcher, int currentDamage) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::SelfMoreHPTransformDamage)) return currentDamage;
    float threshold = 0, factor = 0;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::SelfMoreHPTransformDamage, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        const float t = Utility::ToFloat(row->Paramet1);
        // The lowest threshold wins and brings its own factor along; rows are not added together.
        // 0 stands for "none found yet", which is why a result of 0 ends the method below.
        if (threshold == 0 || t < threshold) {
            threshold = t;
            factor = Utility::ToFloat(row->Paramet2);
        }
    }
    if (!(threshold > 0)) return currentDamage;
    const auto role = holder->RoleStatus;
    const float share = LifeShare(zn::Deref(role.get(), "role record"));
    if (!(share > threshold)) return currentDamage;
    // Only the share above the threshold counts. With threshold 0.5, factor 2, a life share of
    // 0.75 and damage 100, the addition is 2 * 0.25 * 100 = 50, giving 150.
    return currentDamage + zn::ToInt(factor * (share - threshold) * static_cast<float>(currentDamage));
}

int Status::TriggerTargetLowerHPIncreaseDamage(const Obj& Launcher, const Obj& Recevier, int currentDamage) {
    CharInstanceModel* attacker = GetHolder(Launcher);
    CharInstanceModel* target = GetHolder(Recevier);
    if (!attacker || !target || !attacker->IsHaveCurrentStatus(StatusFuncType::TargetLowerHPIncreaseDamage))
        return currentDamage;
    const auto targetRole = target->RoleStatus;
    const auto& role = zn::Deref(targetRole.get(), "role record");
    const float targetShare = LifeShare(role);
    const auto targetAttributes = role.FightAttribute;
    // The limit is read again because LifeShare answers 0 for a missing one, and 0 would pass as
    // below the threshold and then lead to a division by zero.
    const int limit = zn::Deref(targetAttributes.get(), "fight attributes").LifeLimit;
    // A target without a life limit has no share to fall below.
    if (limit <= 0) return currentDamage;
    const float lifeLimit = static_cast<float>(limit);
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::TargetLowerHPIncreaseDamage, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        const float threshold = Utility::ToFloat(row->Paramet1), factor = Utility::ToFloat(row->Paramet2);
        if (!(targetShare < threshold)) continue;
        // The bonus is used once.
        ClearCurrentStatusFuncEventList(StatusFuncType::TargetLowerHPIncreaseDamage, Launcher);
        // The bonus grows with the hit's size against the target's life limit and is capped where
        // that ratio reaches the threshold. With factor 0.02, threshold 0.5, limit 1000 and damage
        // 250 it is about 0.5, under the cap of 1, so about 125 is added. The absolute value keeps
        // the bonus from changing sign with the damage.
        const float bonus = std::min(factor * 100.f * (static_cast<float>(std::abs(currentDamage)) / lifeLimit),
                                     threshold * factor * 100.f);
        currentDamage += zn::ToInt(bonus * static_cast<float>(currentDamage));
    }
    return currentDamage;
}

void Status::TriggerKillEnemy(const Obj& Launcher) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (holder && holder->IsHaveCurrentStatus(StatusFuncType::KillEnemy))
        ExcuteStatusTriggerEvent(StatusFuncType::KillEnemy, Launcher);
}

void Status::CheckMoveAddStatus(const Obj& Recevier) {
    CharInstanceModel* holder = GetHolder(Recevier);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::MoveAddStatus)) return;
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::MoveAddStatus, Recevier);
    // Only the first row is used; further rows of this type have no effect here.
    if (rows.empty() || !IsExecuteEvent(rows.front(), Recevier)) return;
    const RowPtr& row = rows.front();
    const int linked = StatusRowReading::Int(row->Paramet1);
    AddStatusToChar(Recevier, Recevier, linked);
    // Notes the linked status on the record so that TriggerMoveAddStatus can find and end it. A
    // link already noted is kept.
    if (ResPtr res = GetCurrentCharStatusInfo(row, Recevier); res && res->m_ExtrasStatusID == 0)
        res->m_ExtrasStatusID = linked;
}

void Status::TriggerMoveAddStatus(const Obj& Recevier) {
    CharInstanceModel* holder = GetHolder(Recevier);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::MoveAddStatus)) return;
    for (const ResPtr& res : GetCharStatusInfo(StatusFuncType::MoveAddStatus, Recevier)) {
        // A record gets its link in CheckMoveAddStatus, so one without it has no status to end
        // yet.
        if (res->m_ExtrasStatusID < 1) continue;
        // The link stays, so the next linked move adds the status again and the next hit ends it again.
        if (ResPtr linked = GetStatus(Recevier, res->m_ExtrasStatusID)) linked->m_CurLastTime = 0;
    }
}

}  // namespace Model::Logic
