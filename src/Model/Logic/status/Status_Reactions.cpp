// Statuses reacting to hits, combo hits, interrupts, lethal changes, life loss, hit counts and pick-ups. Most
// reactions only decide whether a row fires and then run the status's trigger events, add a status or start a
// skill; the lethal-change reaction turns a death into a dead skill played under a protective status.
#include <cmath>
#include <string>

#include "Model/Entity/CharType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/status/Status.h"
#include "Model/Logic/status/StatusRowReading.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "combat/ReplisomeObj.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventsAct.h"

namespace Model::Logic {

namespace {

using Entity::ModelType;
using Entity::StatusFuncType;
using namespace StatusRowReading;

// A record built in code has no template; it gets a delay of 0, and likewise a cooldown of 0
// below.
float TemplateDelay(const Status::ResPtr& res) { return res->resModel ? res->resModel->TriggerDelayTime : 0.0f; }
float TemplateCooldown(const Status::ResPtr& res) { return res->resModel ? res->resModel->CountCoolingTime : 0.0f; }

void FireTriggerEvents(const Status::ResPtr& res, const Status::Obj& on) {
    Status::ExcuteStatusEvent(ModelType::StatusTrigger, res->MoldeID, on, 0);
}

void SpendCharge(const Status::ResPtr& res) {
    // A count of 0 is left alone, so it never turns negative and a record that starts without
    // charges loses nothing by firing.
    if (res->m_CurLastCount > 0) --res->m_CurLastCount;
}

void Rearm(const Status::ResPtr& res) {
    res->TriggerDelayTime = TemplateDelay(res);
    SpendCharge(res);
}

// The object must exist, as it is used without a test. A character without a CharCtr runs the
// events with weapon ID 0.
void RunSkillEvents(const Status::Obj& obj, const std::string& roleName, const std::string& listName) {
    const CharCtr* ctr = obj->GetComponent<CharCtr>();
    LCharSkillExecutor::Executor(zn::Ref<CharActionCallBacks>(obj->GetComponent<CharActionCallBacks>()), roleName,
                                 listName, 0, 1, ctr ? ctr->OtherWeaponID : 0);
}

// What one member of the trigger family does with a row of its kind.
struct TriggerRule {
    StatusFuncType kind;
    bool testsDelay;   // the record's trigger delay must have run out
    bool testsSkill;   // a record given by a skill fires for hits of that skill only
    bool forceFlag;    // Paramet3 fires the row even when delay or skill would not let it
    bool rearmsDelay;  // firing resets the delay (the charge is always spent)
};

// Walks the rows of the rule's kind on `walker`; for each row that passes and may fire, `fire` acts and the record
// is rearmed. Several rows may fire in one call.
template <class Fire>
void RunTriggerRows(const TriggerRule& rule, const Status::Obj& walker, int skillID, Fire&& fire) {
    // The rows are a copy taken before the first one fires, so statuses added by `fire` do not
    // join this walk and cannot disturb it.
    for (const auto& row : Status::GetCurrentStatusFuncEventList(rule.kind, walker)) {
        if (!Status::IsExecuteEvent(row, walker)) continue;
        // Looked up anew for each row: if an earlier row's events ended this record, its time is 0
        // and the row is skipped. The lookup uses the walker's own holder, so rows reached through
        // a body part without one do not fire.
        const Status::ResPtr res = Status::GetCurrentCharStatusInfo(row, walker);
        if (!res) continue;
        bool may = true;
        if (rule.testsDelay && res->TriggerDelayTime > 0) may = false;
        // A CasterSkillID of 0 matches every skill. A record given by skill 12 stays quiet for a
        // hit of skill 15, unless the rule honours the force flag and Paramet3 is set.
        if (rule.testsSkill && res->CasterSkillID != 0 && res->CasterSkillID != skillID) may = false;
        if (!may && !(rule.forceFlag && LenientBool(row->Paramet3))) continue;
        // Rearming comes after the action and happens even when `fire` found nobody to act on, so
        // such a row still uses up its delay and charge.
        fire(row, res);
        if (rule.rearmsDelay)
            Rearm(res);
        else
            SpendCharge(res);
    }
}

// Whether a ground character is in the air or floated by a hit.
bool Floats(const Status::Obj& obj, const CharCtr& ctr) {
    const auto row = RoleRowOf(obj);
    // Characters with any other activity range never count as floating, nor do objects without a
    // role row.
    if (!row || row->ActivityRange != Entity::SpaceRange::Ground) return false;
    if (zn::Deref(ctr.m_CharStatesParams.get(), "character state record").m_FloatPara > 0) return true;
    // The controller's cached animator is preferred; the component is looked up only when none is
    // cached. Without either the character counts as standing.
    const zn::Animator* ani = ctr.ani ? ctr.ani.Get() : obj->GetComponent<zn::Animator>();
    return ani && ani->GetCurrentStateInfo().nameHash == ASNH::BoundFloat;
}

// The guards of the oracle boss: another character of one of the two guard roles still stands.
bool OracleGuardsAlive() {
    // Presence is enough: a guard counts as long as the scene returns its object, and its hit
    // points are not looked at.
    for (auto* npc : zn::Scene::FindAllWithTag("NPC")) {
        const auto* ctr = npc->GetComponent<CharCtr>();
        if (ctr && (ctr->m_RoleName == "BossShadowS" || ctr->m_RoleName == "BossWarriorS")) return true;
    }
    return false;
}

// Returns a reference so that the caller can both read and reset the counter. Any type not listed
// shares the normal counter.
int& InjuredCounter(CharStatesParams& s, Entity::AttackDistanceType type) {
    switch (type) {
        case Entity::AttackDistanceType::Far:
            return s.m_FarDisInjuredCount;
        case Entity::AttackDistanceType::Near:
            return s.m_NearDisInjuredCount;
        case Entity::AttackDistanceType::Special:
            return s.m_SpecialDisInjuredCount;
        default:
            return s.m_NormalDisInjuredCount;
    }
}

}  // namespace

// Paramet1 holds the ID of the status to give. Every passing row adds its own, so one call may
// give several.
void Status::Aura(const Obj& Launcher, const Obj& Recevier) {
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::Aura, Launcher)) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        AddStatusToChar(Launcher, Recevier, Int(row->Paramet1));
    }
}

void Status::HitTrigger(const Obj& Launcher, const Obj& Recevier, int curSkillID, const std::string&) {
    // A hit on a boss body part counts for the part's character.
    Obj target = Recevier;
    bool partHit = false;
    if (Recevier) {
        if (const auto* part = Recevier->GetComponent<CharPartCtr>()) {
            target = part->CharObj;
            partHit = true;
        }
    }
    static constexpr int kNotOnPartHits = 418;
    // The flags stand in field order: the delay is tested, the skill is tested, Paramet3 may
    // override both, and firing resets the delay.
    RunTriggerRows({StatusFuncType::HitTagger, true, true, true, true}, Launcher, curSkillID,
                   [&](const RowPtr& row, const ResPtr& res) {
                       const int id = Int(row->Paramet2);
                       // Paramet1 chooses the side: true gives the status in Paramet2 to the
                       // attacker and runs the trigger events there, false does both on the one
                       // hit. An ID of 0 or less adds no status, but the events still run.
                       if (Bool(row->Paramet1)) {
                           if (id > 0) AddStatusToChar(Launcher, Launcher, id);
                           // For this one status a hit on a body part skips the trigger events;
                           // the added status and the rearming are not affected.
                           if (!(res->MoldeID == kNotOnPartHits && partHit)) FireTriggerEvents(res, Launcher);
                       } else if (target) {
                           // A body part that lost its character has nobody to take the status.
                           if (id > 0) AddStatusToChar(Launcher, target, id);
                           FireTriggerEvents(res, target);
                       }
                   });
}

void Status::ComboHitTrigger(const Obj& Launcher, const Obj& Recevier, int curSkillID) {
    // Hits of an object with a ReplisomeObj never fire combo statuses.
    if (!Launcher || Launcher->GetComponent<ReplisomeObj>()) return;
    RunTriggerRows({StatusFuncType::ComboHitTrigger, true, true, true, true}, Launcher, curSkillID,
                   [&](const RowPtr&, const ResPtr& res) { FireTriggerEvents(res, Recevier); });
}

void Status::GetHitTrigger(const Obj& Launcher, const Obj& Recevier) {
    // The roles are swapped compared with HitTrigger: the one who was hit carries the status, so
    // its rows are walked. The skill ID of 0 is a filler, since this rule does not test skills.
    RunTriggerRows({StatusFuncType::GetHitTrigger, true, false, false, true}, Recevier, 0,
                   [&](const RowPtr& row, const ResPtr& res) {
                       FireTriggerEvents(res, Bool(row->Paramet1) ? Recevier : Launcher);
                   });
}

void Status::TriggerInterrupt(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Recevier) {
    // Neither delay nor skill is tested and the delay is not reset, so charges are the only thing
    // used up by firing.
    RunTriggerRows({type, false, false, false, false}, Launcher, 0, [&](const RowPtr& row, const ResPtr& res) {
        FireTriggerEvents(res, LenientBool(row->Paramet1) ? Launcher : Recevier);
    });
}

void Status::DeadTrigger(const Obj& Launcher, int curDamage) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::DeadTagger, Launcher);
    if (rows.empty()) return;
    auto* ctr = Launcher->GetComponent<CharCtr>();
    if (!ctr) return;
    // Held for the whole call: the events run below may give the controller a new record.
    const std::shared_ptr<CharStatesParams> stateHold = ctr->m_CharStatesParams;
    CharStatesParams& state = zn::Deref(stateHold.get(), "character state record");

    // Off the ground, one row with Paramet2 set is enough to let the call go on, and the choice
    // below then covers all rows, not just that one.
    if (Floats(Launcher, *ctr)) {
        bool allowedInAir = false;
        for (const auto& row : rows) allowedInAir = allowedInAir || Bool(row->Paramet2);
        if (!allowedInAir) return;
    }

    RowPtr chosen;
    ResPtr res;
    for (const auto& row : rows) {
        if (!IsExecuteEvent(row, Launcher)) continue;
        const ResPtr r = GetCurrentCharStatusInfo(row, Launcher);
        if (r && r->TriggerDelayTime < 0) {
            chosen = row;
            res = r;
            // The first row that passes is used and the rest are ignored, so row order decides
            // which dead skill applies.
            break;
        }
    }
    if (!chosen) return;
    // Delay and events belong to each call that finds a row, lethal or not; only the dead skill
    // below depends on the hit points.
    res->TriggerDelayTime = TemplateDelay(res);
    FireTriggerEvents(res, Launcher);

    const auto role = RoleOf(Launcher);
    // The damage is a signed change, negative for a loss. With 300 hit points, -200 leaves 100 and
    // the call ends here, while -500 gives -200 and goes on to the dead skill.
    if (!role || role->CurHP + curDamage > 0) return;

    const int deadSkillID = LenientInt(chosen->Paramet1);
    const bool leaveOnHeal = Bool(chosen->Paramet3, false);
    const bool invincible = LenientBool(chosen->Paramet4);
    // True for everyone whose name does not contain the boss's, so only that boss without guards
    // reaches the special clip below.
    const bool guardsAlive = Launcher->Name().find("BossOracleS") == std::string::npos || OracleGuardsAlive();

    // Once the dead skill is running, further lethal changes stop here, so the clip is not
    // restarted and the stored hit points are not overwritten.
    if (deadSkillID < 1 || state.m_IsSlingCatch || state.m_IsInDeadSkill) return;
    const auto deadSkill = LBase::Get<Entity::ESkills>(deadSkillID);
    if (!deadSkill) return;

    auto* skills = Launcher->GetComponent<CharSkillCtr>();
    // The running skill is closed before the new clip starts. SetInSkill(true) has to come after
    // this call so that the character counts as in a skill during the dead skill.
    if (skills) skills->OnSkillEnds(std::nullopt, false, false, true);
    static const std::string kOracleLastStand = "CS_BossOracleS_5";
    if (guardsAlive) {
        ctr->PlayAnimator(zn::Animator::StringToHash(deadSkill->ClipName));
        state.m_DeadSkill = deadSkill->ClipName;
    } else {
        ctr->PlayAnimator(zn::Animator::StringToHash(kOracleLastStand));
        state.m_DeadSkill = kOracleLastStand;
        state.m_IsExcuteSpecialDeadSkill = true;
    }

    if (skills) skills->SetInSkill(true);
    ctr->CancelForceMove(true, true);
    ctr->SetVelocity(zn::Vec3(0));
    // The hit points are those from before the lethal change, which has only been added up for the
    // test above and not applied.
    state.m_DeadHP = role->CurHP;
    state.m_IsInDeadSkill = true;
    state.m_IsValidHPInDeadSkill = leaveOnHeal;

    static constexpr float kDeadStateSeconds = 30;
    // An ID below 1 means that no protective status has been made yet. Once made, its ID stays in
    // the state, so a later dead skill renews the same record instead of stacking a second one.
    if (state.m_DeadStatus < 1) {
        CharInstanceModel* holder = GetHolder(Launcher);
        if (holder) {
            auto dead = std::make_shared<CharStatusRes>();
            dead->MoldeID = GetNewStatusID(Launcher);
            dead->m_AddBufferCount = 1;
            dead->m_CurLastTime = kDeadStateSeconds;
            dead->SuccessScale = 100;
            dead->MaxTriggerLayer = 1;
            auto row = std::make_shared<Entity::EStatusFuncEvent>();
            // Must equal the record's ID: GetCurrentCharStatusInfo finds the record of a row
            // through it.
            row->OwnerID = dead->MoldeID;
            if (invincible) {
                row->EventName = StatusFuncType::Invincible;
            } else {
                // All damage taken is cut by 99 %.
                row->EventName = StatusFuncType::DamageAdd;
                row->Paramet1 = "0";
                row->Paramet2 = "-0.99";
            }
            dead->statusFuncEventList[row->EventName].push_back(row);
            auto attr = std::make_shared<Entity::EStatusFightAttribute>();
            attr->Tolerance = 10000;
            attr->OwnerID = dead->MoldeID;
            dead->FightAttribute = attr;
            state.m_DeadStatus = dead->MoldeID;
            holder->m_CharStatusResList.push_back(dead);
        }
    } else if (const ResPtr existing = GetStatus(Launcher, state.m_DeadStatus)) {
        // GetStatus also returns a record whose time has run out but which is still in the list,
        // and setting the time brings it back.
        existing->m_CurLastTime = kDeadStateSeconds;
    }

    ClearAllDebuffer(Launcher);
}

void Status::TriggerDeadDamageEvent(const Obj& launcher, int damage) {
    RowPtr chosen;
    ResPtr res;
    for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::DeadDamage, launcher)) {
        const ResPtr r = GetCurrentCharStatusInfo(row, launcher);
        if (!r || r->TriggerDelayTime > 0) continue;
        if (!IsExecuteEvent(row, launcher)) continue;
        // Paramet1 is an upper bound on the size of the change, sign ignored: with "500" a change
        // of -300 fires the row, while -500 does not.
        if (Int(row->Paramet1) <= std::abs(damage)) continue;
        chosen = row;
        res = r;
        break;
    }
    if (!chosen) return;
    const CharInstanceModel* holder = GetHolder(launcher);
    // While the event list named in Paramet2 is cooling down only its skill events are left out;
    // the trigger events still run and the delay is still reset.
    if (!(holder && holder->IsCoolingTimeOfNoMotionTime(chosen->Paramet2))) {
        const auto* ctr = launcher->GetComponent<CharCtr>();
        RunSkillEvents(launcher, ctr ? ctr->GetRealRoleName() : std::string(), chosen->Paramet2);
    }
    FireTriggerEvents(res, launcher);
    res->TriggerDelayTime = TemplateDelay(res);
}

void Status::ClearHideStatus(const Obj& launcher, const Obj& Recevier, const std::string& attackType,
                             float currentDamage) {
    if (!IsJudgeForward(StatusFuncType::Hide, launcher, Recevier)) return;
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::Hide, launcher);
    if (rows.empty()) return;

    float threshold = 0;
    bool anyPassed = false;
    for (const auto& row : rows) {
        if (!IsExecuteEvent(row, launcher)) continue;
        anyPassed = true;
        // Several hide rows do not add up: the highest Paramet4 among the passing rows is the
        // damage the hiding can bear. With 80 and 120 the threshold is 120.
        threshold = std::max(threshold, Float(row->Paramet4));
    }
    // Needed besides the threshold, because a passing row with Paramet4 at 0 gives the same
    // threshold as no passing row at all.
    if (!anyPassed) return;

    // Protection: the negative shares of the hidden character's own damage-reducing statuses against this attack
    // type (statuses of passive skills do not protect).
    float protection = 0;
    for (const auto& res : GetCharStatusInfo(StatusFuncType::DamageAdd, launcher)) {
        if (res->PassiveSkillID != 0) continue;
        for (const auto& row : GetOneStatusFuncEventList(StatusFuncType::Hide, res)) {
            if (!IsExecuteEvent(row, launcher)) continue;
            if (!(row->Paramet1 == attackType || row->Paramet1.empty() || row->Paramet1 == "None")) continue;
            const float value = Float(row->Paramet2);
            if (value < 0) protection += value;
        }
    }
    if (protection == 0 || threshold < std::fabs(currentDamage))
        ClearCurrentStatusFuncEventList(StatusFuncType::Hide, launcher);
}

void Status::TriggerStealEffect(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Recevier,
                                float attackValue) {
    if (!IsJudgeForward(type, Launcher, Recevier)) return;
    const Rows rows = GetCurrentStatusFuncEventList(type, Launcher);
    if (rows.empty()) return;

    float share = 0;
    for (const auto& row : rows)
        if (IsExecuteEvent(row, Launcher)) share += Float(row->Paramet1);
    if (share == 0) return;
    // Passing shares are summed before rounding down. Shares 0.25 and 0.125 of an attack value of
    // 50 give 18.75, so 18 is taken; the sign of the value does not matter.
    int amount = zn::ToInt(std::floor(std::fabs(share * attackValue)));

    const auto thief = RoleOf(Launcher);
    const auto victim = RoleOf(Recevier);
    if (type == StatusFuncType::StealMP) {
        // The victim's points stop at 0, but the thief gains the full amount even if the victim
        // had less.
        if (victim) victim->CurMP = std::max(0.0, victim->CurMP - amount);
        if (thief) {
            // Points are added first and then cut to the limit. Without a fight attribute there is
            // no limit to apply.
            const auto attr = thief->FightAttribute;
            thief->CurMP += amount;
            if (attr && thief->CurMP > attr->EnergyLimit) thief->CurMP = attr->EnergyLimit;
        }
    } else if (type == StatusFuncType::StealHP && victim && thief) {
        static constexpr int kUnstealableRole = 602;
        if (victim->RoleID != kUnstealableRole) {
            const auto row = LBase::Get<Entity::ERole>(victim->RoleID);
            // Stealing life from a boss yields half, cut to a whole number: 18 becomes 9. The
            // halved amount applies to both sides, so loss and gain stay equal.
            if (row && row->Type == Entity::CharType::Boss) amount = zn::ToInt(static_cast<float>(amount) * 0.5f);
            victim->AddCurHP(-amount, Recevier);
            thief->AddCurHP(amount, Launcher);
            SkillEventsAct::HpFace(1, Recevier->Position(), -amount, false, Recevier);
            SkillEventsAct::HpFace(3, Launcher->Position(), amount, false, Launcher);
        }
    }

    const RowPtr& first = rows.front();
    if (const ResPtr res = GetCurrentCharStatusInfo(first, Launcher))
        PlayStatusEffect(Launcher, first->Paramet2, res->MoldeID, res->effPositionType, res->m_AddBufferCount, false);
}

void Status::TriggerLoseLife(const Obj& charObj, int changeHP) {
    const ResList records = GetCharStatusInfo(StatusFuncType::LoseLife, charObj);
    if (records.empty()) return;
    const auto role = RoleOf(charObj);
    if (!role) return;

    ResPtr chosen;
    float chosenShare = 0;
    int chosenID = 0;
    for (const auto& res : records) {
        for (const auto& row : GetOneStatusFuncEventList(StatusFuncType::LoseLife, res)) {
            if (!IsExecuteEvent(row, charObj)) continue;
            const float share = Float(row->Paramet1);
            const int id = Int(row->Paramet2);
            // The lowest share wins, as it is the easiest to reach. A chosenShare of 0 doubles as
            // "nothing chosen yet", which is why it is tested first.
            if (chosenShare == 0 || share < chosenShare) {
                chosen = res;
                chosenShare = share;
                chosenID = id;
            }
        }
    }
    if (!chosen || chosenShare == 0) return;
    const auto attr = role->FightAttribute;
    const float limit = attr ? static_cast<float>(attr->LifeLimit) : 0.0f;
    // The loss must reach the share of the life limit: at 0.25 of 1000, a loss of 249 does nothing
    // and one of 250 fires, provided the cooldown has run out.
    if (chosenShare * limit > static_cast<float>(std::abs(changeHP)) || chosen->m_CountCoolingTime > 0) return;
    chosen->m_CountCoolingTime = TemplateCooldown(chosen);
    // Only the first status ID is remembered here; later firings leave the stored one in place.
    if (chosen->m_ExtrasStatusID == 0) chosen->m_ExtrasStatusID = chosenID;
    AddStatusToChar(charObj, charObj, chosenID);
}

void Status::TriggerLifeRebound(const Obj& recevier) {
    const ResList records = GetCharStatusInfo(StatusFuncType::LifeRebound, recevier);
    if (records.empty()) return;
    // Only the first running record of this kind is looked at, so a second one has no effect while
    // the first lasts.
    const ResPtr& res = records.front();
    RowPtr chosen;
    for (const auto& row : GetOneStatusFuncEventList(StatusFuncType::LifeRebound, res)) {
        if (IsExecuteEvent(row, recevier)) {
            chosen = row;
            break;
        }
    }
    if (!chosen || !IsExecuteEvent(chosen, recevier)) return;
    const auto role = RoleOf(recevier);
    if (!role) return;
    const float share = Float(chosen->Paramet1);
    const int id = Int(chosen->Paramet2);
    const auto attr = role->FightAttribute;
    const float threshold = share * static_cast<float>(attr ? attr->LifeLimit : 0);
    // The status follows the hit points both ways. At 0.25 of 1000 it is added below 250 and ended
    // again from 250 upwards. The cooldown holds back only the adding, never the ending.
    if (!(threshold > static_cast<float>(role->CurHP))) {
        ClearCurrentStatus(id, recevier);
    } else if (res->m_CountCoolingTime <= 0) {
        AddStatusToChar(recevier, recevier, id);
        res->m_CountCoolingTime = TemplateCooldown(res);
    }
}

void Status::TriggerInjuredCountToDefend(const Obj& Launcher, Entity::AttackDistanceType type) {
    const Rows rows = GetCurrentStatusFuncEventList(StatusFuncType::InjuredCount, Launcher);
    if (rows.empty()) return;
    auto* ctr = Launcher->GetComponent<CharCtr>();
    if (!ctr) return;
    // Held for the whole call: the skill events run below may give the controller a new record.
    const std::shared_ptr<CharStatesParams> stateHold = ctr->m_CharStatesParams;
    CharStatesParams& s = zn::Deref(stateHold.get(), "character state record");
    const std::string typeName = zn::EnumName(type);

    RowPtr chosen;
    for (const auto& row : rows) {
        const int needed = Int(row->Paramet1);
        int count = 0;
        // An empty Paramet4 counts hits from every distance: 2 normal, 1 far and 1 near make 4. A
        // named distance counts only its own hits, and only when the current hit is of that type.
        if (row->Paramet4.empty())
            count = s.m_NormalDisInjuredCount + s.m_FarDisInjuredCount + s.m_NearDisInjuredCount +
                    s.m_SpecialDisInjuredCount;
        else if (row->Paramet4 == typeName)
            count = InjuredCounter(s, type);
        // Requiring a count above 0 keeps a row with a needed number of 0 from firing before any
        // hit. The row's own condition is asked last, only for rows that have enough hits.
        if (count > 0 && count >= needed && IsExecuteEvent(row, Launcher)) {
            chosen = row;
            break;
        }
    }
    if (!chosen) return;

    // Resets exactly the counters that were counted, before any events run, so a hit reported
    // during those events starts from a fresh count.
    if (chosen->Paramet4.empty()) {
        s.m_NormalDisInjuredCount = s.m_FarDisInjuredCount = s.m_NearDisInjuredCount = s.m_SpecialDisInjuredCount = 0;
    } else {
        InjuredCounter(s, type) = 0;
    }
    if (!chosen->Paramet2.empty()) RunSkillEvents(Launcher, ctr->m_RoleName, chosen->Paramet2);
    if (!chosen->Paramet3.empty()) {
        const int id = Int(chosen->Paramet3);
        // A defend skill starts only when none is recorded and the skill is not silenced. The
        // counters are already reset, so a refused start has to be earned again.
        if (id > 0 && s.m_CurrentDefendSkill.empty() && !IsSilenceSkill(Launcher, id, false)) {
            auto* skills = Launcher->GetComponent<CharSkillCtr>();
            if (skills && skills->SkillBreak(id, s.IsCharForword, 0, false, false, false, 0, false, false)) {
                const auto skill = LBase::Get<Entity::ESkills>(id);
                // The clip name is recorded only after SkillBreak succeeds; while it is set, the
                // test above blocks another defend skill.
                s.m_CurrentDefendSkill = skill ? skill->ClipName : std::string();
            }
        }
    }
}

void Status::TriggerPickProp() {
    const Obj player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    const CharInstanceModel* holder = GetHolder(player);
    // Concerns the current player only. Without a player or holder, or without a status of this
    // kind, picking something up triggers nothing.
    if (holder && holder->IsHaveCurrentStatus(StatusFuncType::PickProp))
        ExcuteStatusTriggerEvent(StatusFuncType::PickProp, player);
}

}  // namespace Model::Logic
