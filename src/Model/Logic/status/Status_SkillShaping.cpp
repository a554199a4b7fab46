// Statuses that shape skills: the facing test, shields, enabled and emphasised skills, replacement windows,
// silence, energy transforms, longer statuses from the player, caster damage, combo count, hot-bar refill.
#include <algorithm>
#include <optional>

#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/skills/LSkills.h"
#include "Model/Logic/status/LFight.h"
#include "Model/Logic/status/Status.h"
#include "Model/Logic/status/StatusRowReading.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::StatusFuncType;
using StatusRowReading::RoleOf;

namespace {

// The energy that the character's last cast of the skill cost, when the skill layer noted one.
const float* SpentOn(const CharInstanceModel& holder, int skillID) {
    // Null means that no cost was noted, which differs from a noted cost of 0;
    // TriggerEnergyTransform tells the two apart. The pointer leads into the holder's own map, so
    // it must not be kept once that entry may be gone.
    auto it = holder.skillInfoList.find(skillID);
    return it == holder.skillInfoList.end() ? nullptr : &it->second;
}

// Facing right, as the other character sees it: a character turning about counts as facing the other way.
// An object without a character controller (a trap, an area) faces nobody: none is answered.
std::optional<bool> EffectiveFacing(const Status::Obj& obj) {
    // Optional rather than a plain bool, so that JudgeFoward can tell "faces left" from "has no
    // facing".
    CharCtr* ctr = obj->GetComponent<CharCtr>();
    if (!ctr) return std::nullopt;
    bool forward = zn::Deref(ctr->m_CharStatesParams.get(), "character state record").IsCharForword;
    return ctr->isPlayRurnTurn() ? !forward : forward;
}

// The shield's break: its charges cool down, and a counter skill in the row ends the attacker's skill and is cast
// by the shield's owner.
void BreakShield(const Status::ResPtr& res, const Status::RowPtr& row, const Status::Obj& attacker,
                 const Status::Obj& owner) {
    // While this time is above 0, TriggerCurrentStatusFunc passes the record over, so a broken
    // shield absorbs nothing. A record without a model gets no cooling time.
    res->m_CountCoolingTime = res->resModel ? res->resModel->CountCoolingTime : 0.f;
    if (row->Paramet1.empty()) return;
    // The attacker's skill is ended before the counter is cast. An attacker without a skill
    // controller has nothing to end, and the counter is still cast.
    if (auto* skills = attacker->GetComponent<CharSkillCtr>()) skills->OnSkillEnds(std::nullopt, false, false, true);
    CharCtr* ctr = owner->GetComponent<CharCtr>();
    LCharSkillExecutor::Executor(owner->GetComponent<CharActionCallBacks>(), ctr ? ctr->m_RoleName : std::string(),
                                 row->Paramet1, 0, 1, ctr ? ctr->OtherWeaponID : 0);
}

// The skill-cast entry of the role whose code is the skill's, or none.
std::shared_ptr<InstanceModel::IMRoleSkillCast> CastWithCodeOf(const Status::Obj& launcher,
                                                               const std::string& skillText) {
    // Matches by skill code, not by ID: the ID in the row only leads to the skill, and the role's
    // entry may carry another ID with the same code. An ID of 0 counts as no skill.
    const int skillID = StatusRowReading::Int(skillText);
    if (skillID == 0) return nullptr;
    auto skill = LBase::Get<Entity::ESkills>(skillID);
    auto role = RoleOf(launcher);
    if (!skill || !role || !role->SkillCastList) return nullptr;
    const int code = skill->GetSkillCode();
    for (const auto& cast : *role->SkillCastList)
        if (cast && cast->SkillCode == code) return cast;
    return nullptr;
}

// Sets both things ReplaceSkill tests, the flag and a time above 0. If Paramet4 yields 0, the flag
// is set but the window is not usable.
void OpenReplaceWindow(const Status::ResPtr& res, const Status::RowPtr& row) {
    res->TriggerValidTime = Utility::ToFloat(row->Paramet4);
    res->m_isTrigger = true;
}

}  // namespace

// Decides from the x positions and facings whether the two stand as needForward asks. No demand,
// or a character judged against itself, passes at once.
bool Status::JudgeFoward(const Obj& Launcher, const Obj& Recevier, Entity::DirectionType needForward) {
    if (needForward == Entity::DirectionType::None || Launcher == Recevier) return true;
    const float lx = Launcher->Position().x, rx = Recevier->Position().x;
    // With equal x neither is on the left, so facing can't be judged, and both Forward and
    // Backward are refused.
    if (lx == rx) return false;
    const std::optional<bool> launcherFacing = EffectiveFacing(Launcher), recevierFacing = EffectiveFacing(Recevier);
    // The one further left must face right and the other left; one that faces nobody faces nobody.
    bool faceEachOther = false;
    if (launcherFacing && recevierFacing) {
        const bool launcherRight = *launcherFacing, recevierRight = *recevierFacing;
        // With the launcher at 2 and the receiver at 5, the launcher must face right and the
        // receiver left. With the positions swapped, the facings swap too.
        faceEachOther = lx < rx ? (launcherRight && !recevierRight) : (recevierRight && !launcherRight);
    }
    switch (needForward) {
        case Entity::DirectionType::Forward:
            return faceEachOther;
        // Backward is the plain opposite of facing each other, so it also holds when only one is
        // turned away or when one of them has no facing at all.
        case Entity::DirectionType::Backward:
            return !faceEachOther;
        default:
            return false;
    }
}

// The first record of the type sets the direction for the whole test. Without a record the answer
// is false, which also lets TriggerCurrentStatusFunc leave early when there is no such status.
bool Status::IsJudgeForward(StatusFuncType type, const Obj& Launcher, const Obj& Recevier) {
    const ResList records = GetCharStatusInfo(type, Launcher);
    if (records.empty()) return false;
    const auto& model = records.front()->resModel;
    return JudgeFoward(Launcher, Recevier, model ? model->isJudgeFoward : Entity::DirectionType::None);
}

// Lets the receiver's shields absorb damage and returns what is left. Damage is a negative number
// here and the shield's strength is the record's count, so adding the two moves the damage towards
// 0.
int Status::TriggerCurrentStatusFunc(StatusFuncType type, const Obj& Launcher, const Obj& Receiver, int damage) {
    // The arguments are swapped on purpose: the status sits on the receiver, so the receiver's
    // records and direction rule are the ones to read.
    if (!IsJudgeForward(type, Receiver, Launcher)) return damage;
    CharInstanceModel* holder = GetHolder(Receiver);
    if (!holder) {
        if (LGame::ShowLogInfo) zn::Log::Info("{} has no status holder", Receiver->Name());
        return damage;
    }
    int d = damage;
    // Goes by index and holds its own pointer to the record, because BreakShield ends and casts
    // skills, which may change this list during the walk. The size is read anew on every pass for
    // the same reason.
    for (size_t i = 0; i < holder->m_CharStatusResList.size(); ++i) {
        const ResPtr res = holder->m_CharStatusResList[i];
        for (const RowPtr& row : GetOneStatusFuncEventList(type, res)) {
            // A shield that is cooling down or has no strength left is passed over, so it is not
            // broken a second time.
            if (res->m_CountCoolingTime > 0 || res->m_CurLastCount < 1) continue;
            const int c = res->m_CurLastCount;
            // A count of 30 against -100 is used up and leaves -70 for the next record. A count of
            // 100 against -60 keeps 40 and leaves 0. A count of 60 against -60 leaves 0 on both
            // sides, and the shield still breaks.
            if (c < std::abs(d)) {
                res->m_CurLastCount = 0;
                d += c;
            } else {
                res->m_CurLastCount = c + d;
                d = 0;
                // Leaves the row loop only, so one record absorbs at most once per hit. Later
                // records then meet a damage of 0 and keep their count.
                if (res->m_CurLastCount > 0) break;
            }
            BreakShield(res, row, Launcher, Receiver);
            break;
        }
    }
    return d;
}

// Switches on the skills named in the status's rows; RemoveEnableSkill walks the same rows to
// switch them off. Rows whose skill the role has no cast entry for are passed over.
void Status::TriggerEnableSkill(const Obj& Launcher, const ResPtr& cRes) {
    if (!IsHaveCurStatusFunc(StatusFuncType::EnableSkill, cRes)) return;
    for (const RowPtr& row : GetOneStatusFuncEventList(StatusFuncType::EnableSkill, cRes))
        if (auto cast = CastWithCodeOf(Launcher, row->Paramet1)) cast->IsEnable = true;
}

void Status::RemoveEnableSkill(const Obj& Launcher, const ResPtr& cRes) {
    // Asks the end-of-status form of the check, unlike TriggerEnableSkill, since this is the
    // undoing step.
    if (!IsHaveCurStatusFuncInEnd(StatusFuncType::EnableSkill, cRes)) return;
    for (const RowPtr& row : GetOneStatusFuncEventList(StatusFuncType::EnableSkill, cRes))
        if (auto cast = CastWithCodeOf(Launcher, row->Paramet1)) cast->IsEnable = false;
}

void Status::SelfSkillEmphasis(const RowPtr& gEvent, const Obj& Recevier) {
    if (!IsExecuteEvent(gEvent, Recevier)) return;
    auto emphasis = LBase::Get<Entity::ESkillEmphasis>(StatusRowReading::Int(gEvent->Paramet1));
    auto* skills = Recevier->GetComponent<CharSkillCtr>();
    if (!emphasis || !skills || !skills->SkillCastList) return;
    for (const auto& cast : *skills->SkillCastList) {
        if (!cast || cast->SkillID != emphasis->SkillID) continue;
        // An emphasis of the same or a higher level stays: with level 2 in place, another level 2
        // changes nothing, while level 3 replaces it. The level counts only when an emphasis is
        // set at all.
        if (cast->EmphasisID > 0 && cast->Level() >= emphasis->Level) return;
        cast->EmphasisID = emphasis->ID;
        // Remembers which status gave the emphasis, so that it can be traced back to its source.
        cast->LastEmphasisStatusID = gEvent->OwnerID;
        return;
    }
}

// Opens replacement windows after a skill. The motion is found under the skill's name joined to
// the role's real name by an underscore, and its ID is then held against the rows. ReplaceSkill
// later uses the windows opened here.
void Status::TriggerReplaceSkillWaitingTime(const Obj& Launcher, const std::string& skillName) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::ReplaceSkill)) return;
    CharCtr& ctr = zn::Deref(Launcher->GetComponent<CharCtr>(), "character controller");
    const auto& motions = LSkills::AllMotionList(false);
    auto found = motions.find(skillName + "_" + ctr.GetRealRoleName());
    if (found == motions.end() || !found->second || found->second->ID == 0) return;
    const std::string skillText = std::to_string(found->second->ID);
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::ReplaceSkill, Launcher)) {
        ResPtr res = GetCurrentCharStatusInfo(row, Launcher);
        // A window that is already open is left alone, so repeated calls don't restart its time.
        if (!res || res->m_isTrigger) continue;
        if (row->Paramet1.empty()) {
            // A row without prerequisites opens on any skill except its own replacement; otherwise
            // the replacement would open the window for itself again. The loop goes on, so several
            // such rows can open in one call.
            if (row->Paramet3 != skillText) OpenReplaceWindow(res, row);
            continue;
        }
        // With prerequisites "101#102", skill 102 opens the window and 103 does not. The first
        // match ends the method, so rows after it stay as they are.
        if (StatusRowReading::ListHoldsId(row->Paramet1, '#', found->second->ID)) {
            OpenReplaceWindow(res, row);
            return;
        }
    }
}

// Picks which silence applies: skills marked IsCheckSilence go by the rebound-knife silence, the
// others by the defend silence. An unknown skill is not silenced.
bool Status::IsSilenceSkill(const Obj& Recevier, int skillID, bool IsJudgeCurrentMotion) {
    auto skill = LBase::Get<Entity::ESkills>(skillID);
    if (!skill) return false;
    if (skill->IsCheckSilence) return IsSilenceReboundKnife(Recevier, IsJudgeCurrentMotion);
    if (!IsJudgeCurrentMotion) return IsSilenceDefendSkill(Recevier, false);
    CharCtr* ctr = Recevier->GetComponent<CharCtr>();
    // Since one branch is a temporary, the whole expression yields a copy, and the reference keeps
    // it alive to the end of the method. Without a controller the text is empty and the answer is
    // false.
    const std::string& defending =
        ctr ? zn::Deref(ctr->m_CharStatesParams.get(), "character state record").m_CurrentDefendSkill : std::string();
    // When the current motion is judged, the defend silence matters only if the defending skill's
    // text contains this skill's clip name.
    if (!defending.empty() && defending.find(skill->ClipName) != std::string::npos)
        return IsSilenceDefendSkill(Recevier, true);
    return false;
}

// Turns the character's whole energy into the status's lasting time. The checks come first, so a
// refusal leaves the energy untouched.
bool Status::TriggerEnergyTransformTime(const Obj& Launcher, const ResPtr& cRes, int skillID) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder || !IsHaveCurStatusFunc(StatusFuncType::EnergyTransformTime, cRes)) return false;
    if (!IsExecuteEvent(cRes)) return false;
    auto& role = zn::Deref(holder->RoleStatus.get(), "role record");
    float energy = static_cast<float>(role.CurMP);
    // The cast's cost has already left CurMP, so it is added back to count the energy held before
    // the cast.
    if (const float* spent = SpentOn(*holder, skillID)) energy += *spent;
    role.CurMP = 0;
    constexpr float kEnergyPerSecond = 28.f, kLongest = 3.5f;
    // 42 energy left plus 14 spent gives 56 / 28 = 2 seconds; from 98 upwards the time stays at
    // 3.5. The value replaces the remaining time, while TriggerEnergyTransform adds to it.
    cRes->m_CurLastTime = std::min(energy / kEnergyPerSecond, kLongest);
    return true;
}

// Turns energy into attribute additions kept in an entry per skill, and into extra time. The first
// row with a live record, a permitted event and a known skill is carried out and ends the method;
// the others are not reached.
bool Status::TriggerEnergyTransform(const Obj& Launcher) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::EnergyTransform)) return false;
    const auto role = holder->RoleStatus;
    if (!role) return false;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::EnergyTransform, Launcher)) {
        const int k = StatusRowReading::Int(row->Paramet1);
        ResPtr res = GetCurrentCharStatusInfo(row, Launcher);
        if (!res || !IsExecuteEvent(res)) continue;
        auto skill = LBase::Get<Entity::ESkills>(k);
        if (!skill) continue;
        const float* spent = SpentOn(*holder, k);
        const bool wholeEnergy = Utility::ToBool(row->Paramet17);
        // Must be worked out before CurMP is cleared further down. A whole-energy row counts what
        // is left plus what the cast spent; any other row uses the skill's fixed cost.
        const float amount = wholeEnergy ? static_cast<float>(role->CurMP) + (spent ? *spent : 0.f)
                                         : static_cast<float>(skill->EnergyValue);

        auto entry = holder->GetEnergyTransformInfo(k);
        // The entry is made once per skill and then reused, so later transforms overwrite its
        // values and do not pile up.
        if (!entry) {
            entry = std::make_shared<CharStatusEventTransformRes>();
            entry->ID = zn::Guid::New();
            entry->m_SkillID = k;
            entry->m_AddBufferSkill = row->Paramet16;
            holder->m_CharEnergyTransformList.push_back(entry);
        }
        // An entry that already holds an amount is worked out anew only if CurMP is above 0 and
        // below that amount. With 80 stored, a CurMP of 50 goes on, while 0 or 90 only runs the
        // trigger event and leaves the values as they are.
        if (entry->m_transformMP != 0 && !(role->CurMP > 0 && role->CurMP < entry->m_transformMP)) {
            ExcuteStatusTriggerEvent(StatusFuncType::EnergyTransform, Launcher);
            return true;
        }
        if (wholeEnergy) {
            entry->m_transformMP = static_cast<float>(role->CurMP) + (spent ? *spent : 0.f);
            // Energy is emptied only when the skill has a cost and the cast noted one. The stored
            // amount above was taken first and so keeps the full sum.
            if (skill->EnergyValue > 0 && spent && *spent > 0) role->CurMP = 0;
            // Passes the full amount and the part already spent, so that a threshold the cast
            // itself had passed is not triggered again.
            if (spent) TriggerMoreEnergyConsume(Launcher, zn::ToInt(entry->m_transformMP), true, zn::ToInt(*spent));
        }
        // The row's values are meant per 100 energy: with an amount of 150, a Paramet3 of 20 adds
        // 30 attack, and a Paramet2 of 4 adds 6 seconds.
        const float u = amount / 100.f;
        auto p = [&](const std::string& text) { return Utility::ToFloat(text) * u; };
        entry->m_HpChangePer = u;
        entry->m_AttackTransformAdd = p(row->Paramet3);
        entry->m_DefendTransformAdd = p(row->Paramet4);
        entry->m_CriticalStrikeTransformAdd = p(row->Paramet5);
        entry->m_CriticalTransformAdd = p(row->Paramet6);
        entry->m_ToleranceTransformAdd = p(row->Paramet7);
        entry->m_SunderTransformAdd = p(row->Paramet8);
        entry->m_PenetrateTransformAdd = p(row->Paramet9);
        entry->m_SwordDamageAddTransformAdd = p(row->Paramet10);
        entry->m_BlowDamageAddTransformAdd = p(row->Paramet11);
        entry->m_EnergyDamageAddTransformAdd = p(row->Paramet12);
        entry->m_SwordDamageDerateTransformAdd = p(row->Paramet13);
        entry->m_BlowDamageDerateTransformAdd = p(row->Paramet14);
        entry->m_EnergyDamageDerateTransformAdd = p(row->Paramet15);
        res->m_CurLastTime += p(row->Paramet2);
        // Ties the status record to its entry. The trigger event comes last, so whatever it starts
        // finds the new values in place.
        res->m_TransformID = entry->ID;
        ExcuteStatusTriggerEvent(StatusFuncType::EnergyTransform, Launcher);
        return true;
    }
    return false;
}

// Lengthens a status on Recevier according to the current player's own statuses. The first row
// that applies adds its seconds and ends the method, so rows do not add up. Values of 0 or below
// are ignored and can't shorten the status.
void Status::TriggerCastStatusChangeTime(int statusID, const Obj& Recevier) {
    const Obj player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    CharInstanceModel* holder = GetHolder(player);
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::CastStatusChangeTime)) return;
    for (const RowPtr& row : GetCurrentStatusFuncEventList(StatusFuncType::CastStatusChangeTime, player)) {
        const float seconds = Utility::ToFloat(row->Paramet1);
        if (!IsExecuteEvent(row, player) || !(seconds > 0)) continue;
        if (ResPtr given = GetStatus(Recevier, statusID)) {
            given->m_CurLastTime += seconds;
            return;
        }
    }
}

// Works out the caster's damage once and stores it on the record as InitDamage. A status put on
// oneself gets none, and whether the hit was critical is not kept.
void Status::TriggerStatusCasterDamege(const Obj& Launcher, const Obj& Receiver, const ResPtr& cRes) {
    if (Launcher == Receiver) return;
    bool isCritical = false;
    cRes->InitDamage = static_cast<float>(LFight::Damage(Launcher, Receiver, RoleOf(Launcher), RoleOf(Receiver), 0, 1.f,
                                                         Entity::AttackType::Special, isCritical, 0, 0));
}

int Status::GetCharComboCount(const Obj& Recevier) {
    ResPtr longest;
    for (const ResPtr& res : GetCharStatusInfo(StatusFuncType::ComboCount, Recevier)) {
        const float t = res->resModel ? res->resModel->LastTime : 0.f;
        // Compares the full time set in the model, not the time remaining. On a tie the earlier
        // record stays, and a record without a model counts as 0.
        if (!longest || t > (longest->resModel ? longest->resModel->LastTime : 0.f)) longest = res;
    }
    return longest ? longest->m_AddBufferCount : 0;
}

// Moves props from the bag into the hot-bar slots, for the current player only; other characters
// are left out by name.
void Status::TriggerAddHotBarNum(const Obj& Launcher) {
    if (!Launcher || Launcher->Name() != LPlayerStatus::CurrentPlayer) return;
    auto role = RoleOf(Launcher);
    if (!role) return;
    constexpr int kSlotOverCap = 2, kMostPerRefill = 2;
    for (const auto& slot : role->ShortcutKeyList) {
        if (!slot) continue;
        auto& bag = role->PropsList;
        auto entry = std::find_if(bag.begin(), bag.end(), [&](auto& p) { return p && p->PropID == slot->PropsID; });
        if (entry == bag.end()) continue;
        auto item = LBase::Get<Entity::EProps>(slot->PropsID);
        if (!item) continue;
        const int cap = item->ShortcutMaxNum + kSlotOverCap;
        if (slot->Num < cap) {
            // With ShortcutMaxNum 5 the cap is 7. A slot holding 6 gets 1, a slot holding 3 gets
            // 2, and a bag with a single prop left gives just that one.
            const int moved = std::min({kMostPerRefill, cap - slot->Num, (*entry)->Num});
            if (moved > 0) {
                slot->Num += moved;
                (*entry)->Num -= moved;
            }
        }
        // Comes last because erasing makes the iterator unusable; the next slot searches the bag
        // afresh. An entry that was already empty is removed here as well.
        if ((*entry)->Num <= 0) bag.erase(entry);
    }
}

std::vector<Status::Obj> Status::GetTriggerReplisomeEventObjs(const Obj& Launcher, const ResPtr& cRes) {
    CharInstanceModel* holder = GetHolder(Launcher);
    if (!holder) return {};
    std::vector<Obj> clones = holder->GetSpecialReplisomeList();
    if (clones.empty()) return {};
    const Rows rows = GetOneStatusFuncEventList(StatusFuncType::ReplisomeTriggerEvent, cRes);
    // Looked through before any choosing: one row with Paramet1 set, wherever it stands, selects
    // the full list, and the near or far setting of the others no longer matters.
    for (const RowPtr& row : rows)
        if (Utility::ToBool(row->Paramet1)) return clones;
    std::vector<Obj> chosen;
    for (const RowPtr& row : rows) {
        // Paramet2 selects the near-attack clones when set and the rest when not, so two rows with
        // opposite settings together cover both kinds.
        const bool near = Utility::ToBool(row->Paramet2);
        for (const Obj& clone : clones) {
            auto* rep = clone ? clone->GetComponent<ReplisomeObj>() : nullptr;
            if (!rep || rep->isNearAttackReplisome != near) continue;
            // Two rows with the same setting find the same clones; this test keeps a clone from
            // being returned, and its event from being run, twice.
            if (std::find(chosen.begin(), chosen.end(), clone) == chosen.end()) chosen.push_back(clone);
        }
    }
    return chosen;
}

}  // namespace Model::Logic
