/*
 * Decides when an NPC may fight and runs each frame of the fight. CanAction tells whether there is
 * a reason to fight; Action then goes through the run to an appointed point, the opening motion
 * and the aura, and hands over to FightStep while there is a target. FightStep lines the NPC up
 * with the player's depth, waits out turns and busy states, and only then lets ChangeState pick a
 * skill for ActionByState. With no target and no waiting time left the action ends, which also
 * runs the controller's exit events.
 */
#include "npc/NPCFightAction.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "skills/CharSkillCtr.h"

using Model::Entity::MoveType;
using Model::Entity::SpaceRange;
using Model::Entity::StatusFuncType;

namespace {

// How far the depths of the NPC and the player may differ before the NPC walks to its battle position.
constexpr float kDepthTolerance = 0.2f;
// On its way to the battle position the NPC passes through characters for a moment.
constexpr float kBattleIgnoreCollisionTime = 0.3f;

bool IsPlant(const CharCtr& c) {
    // The running role record decides when there is one; the role's row is asked only without it.
    if (const CharInstanceModel* m = c.model.Get(); m && m->RoleStatus)
        return m->RoleStatus->Species == Model::Entity::SpeciesType::Plant;
    return c.roleEntity && c.roleEntity->Species == Model::Entity::SpeciesType::Plant;
}

void EndSkill(CharCtr& c) {
    if (CharSkillCtr* skills = c.skillCtr.Get()) skills->OnSkillEnds(std::nullopt, false, false, true);
}

void SetAnimationSpeed(CharCtr& c, float speed) {
    if (zn::Animator* a = c.ani.Get()) a->Speed = speed;
}

// The height of a character's box, or 0 without one.
float BoxHeight(const zn::SceneObject& o) {
    const auto* box = o.GetComponent<zn::BoxCollider>();
    return box ? box->Size.y : 0.f;
}

}  // namespace

void NPCFightAction::Init() {
    State = NPCActionState::Run;
    CurrentSkill = nullptr;
    PreSpecialSkill = nullptr;
    NormalSkill = nullptr;
    // Takes the first normal skill. The loader orders the list by Index, so that is the normal
    // skill with the lowest Index; without one NormalSkill stays null.
    for (const Skill& s : SkillList) {
        if (s && s->IsNormal) {
            NormalSkill = s;
            break;
        }
    }
}

void NPCFightAction::UpdateAction() {
    const CharCtr* c = GetCharCtr();
    if (!c) return;
    const CharStatesParams& p = *c->m_CharStatesParams;
    // These states stop the clocks: a stunned or sleeping NPC loses none of its waiting time, and
    // its special skill does not run into its time-out.
    if (p.m_IsGravity || p.bLastFreamStop || p.bLastFreamFrozen || p.m_bSleepStatus) return;
    const float dt = zn::Time::Delta();
    FindTargetTime -= dt;
    if (CurrentSpecialSkill) CurrentSpecialSkill->CurrentTimeOutTime -= dt;
}

bool NPCFightAction::CanAction() {
    // Follows the global frame count, so at 60 frames per second it comes about once a second. It
    // stands before the tests below, so a drama or a pause does not hold it back.
    if (zn::Time::FrameCount() % 60 == 0) WarnDetection();
    if (Model::Logic::LGame::InDrama || Model::Logic::LGame::IsPaused) return false;
    CharCtr* c = GetCharCtr();
    if (!c) return false;
    const CharStatesParams& p = *c->m_CharStatesParams;
    if (p.m_IsGravity) return false;
    // On the way home the NPC forgets its enemies. AddToFightHostilityList clears the flag before
    // it adds an attacker, so the new entry is not wiped here.
    if (const auto npc = SelfAICtrNPCData(); npc && npc->IsBackToBorn) {
        HostilityList.clear();
        return false;
    }
    // A running skill is reason enough, and FindTarget is not even called then. A positive
    // FindTargetTime keeps the action eligible while no target is found.
    return p.m_InSkill || FindTarget() || FindTargetTime > 0;
}

namespace {

bool IsBusy(CharCtr& c) {
    const CharStatesParams& p = *c.m_CharStatesParams;
    const int state = c.ani ? c.ani->GetCurrentStateInfo().nameHash : 0;
    return p.m_InSkill || c.isPlayRurnTurn() || state == ASNH::Getup || state == ASNH::Knockdown ||
           state == ASNH::BoundFloat || p.m_IsGravity || p.bLastFreamStop || p.bLastFreamFrozen || p.m_IsDisable ||
           p.m_BoundFloatLastTime > 0 || p.m_bSleepStatus || c.IsInterrupt() || !p.m_DeadSkill.empty();
}

void WhileBusy(NPCFightAction& a, CharCtr& c, float dt) {
    const CharStatesParams& p = *c.m_CharStatesParams;
    const int state = c.ani ? c.ani->GetCurrentStateInfo().nameHash : 0;
    const bool flies = c.roleEntity && c.roleEntity->ActivityRange == SpaceRange::Air;
    // Getting up happens on the spot, so any leftover push is cancelled. For flyers the same goes
    // for BoundFloat.
    if (state == ASNH::Getup || (state == ASNH::BoundFloat && flies)) {
        c.SetVelocity(0, 0, 0);
        c.CancelForceMove(true, true);
    }
    // Only one of the two intervals runs in a busy frame: the special one during a normal skill,
    // the normal one otherwise. Their floors differ, 0 for the special and -1 for the normal
    // interval.
    if (a.CurrentSkill && a.CurrentSkill->IsNormal)
        a.CurrentSpecialSkillChaseInterval = std::max(0.f, a.CurrentSpecialSkillChaseInterval - dt);
    else
        a.NormalSkillChaseInterval = std::max(-1.f, a.NormalSkillChaseInterval - dt);
    // The dead skill is started only when neither it nor its "_End" state is playing; without that
    // test it would restart from the beginning on every frame.
    if (!p.m_DeadSkill.empty()) {
        const int dead = zn::Animator::StringToHash(p.m_DeadSkill);
        const int deadEnd = zn::Animator::StringToHash(p.m_DeadSkill + "_End");
        if (state != dead && state != deadEnd) c.PlayAnimator(dead, 0, 0);
    }
}

void FightStep(NPCFightAction& a, CharCtr& c, IMNPC& npc) {
    if (!a.Self || !a.CurrentTarget || !a.CurrentTarget->TargetChar) return;
    CharStatesParams& p = *c.m_CharStatesParams;
    zn::SceneObject& self = c.Owner();
    const float dt = zn::Time::Delta();

    // Plants stay at their own depth. Others walk while more than 0.2 away from the player's depth
    // and do nothing else in that frame; closer than that they are set onto it. With the player at
    // 0, an NPC at 0.5 walks and one at 0.15 is moved to 0.
    if (!IsPlant(c)) {
        if (const zn::SceneObject* player = Model::Logic::LPlayerStatus::GetCurrentPlayer().Get()) {
            const zn::Vec3 pos = self.Position();
            const float playerZ = player->Position().z;
            if (std::abs(pos.z - playerZ) > kDepthTolerance) {
                a.MoveToBattlePosition(c);
                return;
            }
            self.SetPosition({pos.x, pos.y, playerZ});
        }
    }

    // Takes back the doubled speed that MoveToBattlePosition gives a flyer.
    npc.AdditionSpeed = 1;
    if (c.IsStatic) a.EnterFightState(c);

    // After a turn the NPC waits a moment before it chooses again.
    if (p.IsCharForword != a.preTowards) {
        a.preTowards = p.IsCharForword;
        // 0 means no wait, so a small positive value starts it and the time counts up from there.
        // At 60 frames per second 0.8 is passed on the 48th frame, counting this one; that frame
        // still returns, and the next one may choose again.
        a.TurnTime = 0.016f;
    }
    if (a.TurnTime > 0) {
        a.TurnTime += dt;
        if (a.TurnTime > 0.8f) a.TurnTime = 0;
        a.CurrentSpecialSkillChaseInterval = std::max(0.f, a.CurrentSpecialSkillChaseInterval - dt);
        a.NormalSkillChaseInterval = std::max(-1.f, a.NormalSkillChaseInterval - dt);
        return;
    }

    // Has to come before the skill choice below, or a new skill could start while the NPC is
    // knocked down, frozen or still casting.
    if (IsBusy(c)) {
        WhileBusy(a, c, dt);
        return;
    }

    if (p.m_InSkillBreak) {
        const int breakState = zn::Animator::StringToHash(p.m_SkillBreakName);
        if (!c.ani || c.ani->GetCurrentStateInfo().nameHash != breakState) {
            c.PlayAnimator(breakState);
            p.m_InSkillBreak = false;
        }
        return;
    }

    // The end of the last skill is dealt with before ChangeState chooses, and the skill it returns
    // goes straight to ActionByState in the same frame.
    a.ProcessSkillEndEvent();
    a.CurrentSpecialSkillChaseInterval = std::max(0.f, a.CurrentSpecialSkillChaseInterval - dt);
    const NPCFightAction::Skill skill = a.ChangeState(c);
    a.ActionByState(c, skill);
}

}  // namespace

void NPCFightAction::Action(IMNPC& npcModel) {
    NPCAction::Action(npcModel);
    AIContorller* ai = SelfAICtr.Get();
    CharCtr* c = GetCharCtr();
    if (!ai || !c) return;
    IMNPC& npc = zn::Deref(ai->imNPC.get(), "NPC model");
    CharStatesParams& p = *c->m_CharStatesParams;

    // When the target's character is gone, the last known position is kept.
    if (CurrentTarget)
        if (const CharCtr* t = CurrentTarget->TargetChar.Get()) CurrentTargetPosition = t->Owner().Position();
    npc.CanNotBackToBorn = false;
    if (c->GraspTheCastTarget) return;

    // Run to the appointed point once in the life of this object.
    if (FightBeforeRunTo != zn::Vec3(0) && !FightBeforeMoveToComplated) {
        if (!IsMoveTo(FightBeforeRunTo)) {
            MoveTo(FightBeforeRunTo, MoveType::Run);
            return;
        }
        FightBeforeMoveToComplated = true;
        // With an opening motion set, the allies are called after that motion instead, so they are
        // not called twice.
        if (FightBeforeMotion.empty()) CallAllies();
    }

    // The motion before every fight (a roar, a look round), then the allies are called.
    if (!FightBeforeMotionEnd && !FightBeforeMotion.empty()) {
        // A turn in progress is allowed to finish before the opening motion is forced on the
        // animator.
        if (c->ani && c->ani->GetCurrentStateInfo().nameHash == ASNH::RunTurn02) return;
        ai->ForcePlayMotion(FightBeforeMotion, NPCAnimatorState::Unknown);
        if (!ai->IsMotionComplated(FightBeforeMotion)) return;
        // EndAction clears this flag but not FightBeforeMoveToComplated, so the motion comes back
        // with the next fight while the run does not.
        FightBeforeMotionEnd = true;
        ai->ForcePlayMotion("StandBy", NPCAnimatorState::Unknown);
        p.SetMoving(MoveType::None);
        EndSkill(*c);
        ai->PlayMotion(NPCAnimatorState::Unknown);
        SetAnimationSpeed(*c, 1);
        CallAllies();
        return;
    }

    if (CharInstanceModel* m = c->model.Get(); m && m->IsHaveCurrentStatus(StatusFuncType::Aura)) {
        // Works on a copy, because a triggered status may change HostilityList while the loop
        // runs.
        const std::vector<std::shared_ptr<TargetInfo>> entries = HostilityList;
        for (const auto& e : entries) {
            if (!e || !e->TargetChar) continue;
            Model::Logic::Status::TriggerStatus(StatusFuncType::Aura, zn::Ref<zn::SceneObject>(c->Owner()),
                                                zn::Ref<zn::SceneObject>(e->TargetChar->Owner()), {});
        }
    }

    // A drama or a pause is treated like having no target: the NPC waits while FindTargetTime is
    // above 0 and otherwise ends the fight.
    if (FindTarget() && !Model::Logic::LGame::InDrama && !Model::Logic::LGame::IsPaused) {
        FightStep(*this, *c, npc);
        return;
    }
    if (FindTargetTime > 0) {
        // Waiting for a target that was announced: leave the stillness of the town actions quietly.
        if (c->IsStatic) {
            c->CancelIgnoreCharCollider();
            c->IsStatic = false;
            p.SetMoving(MoveType::None);
            ai->PlayMotion(NPCAnimatorState::Unknown);
            SetAnimationSpeed(*c, 1);
        }
        return;
    }
    // During a dead skill the action stays current even without a target, since EndAction would
    // cut the skill off through EndSkill.
    if (!p.m_IsInDeadSkill) EndAction();
}

void NPCFightAction::EndAction() {
    AIContorller* ai = SelfAICtr.Get();
    if (const auto npc = SelfAICtrNPCData()) npc->AdditionSpeed = 1;
    CurrentTargetObj = nullptr;
    FightBeforeMotionEnd = false;
    if (CharCtr* c = GetCharCtr()) {
        EndSkill(*c);
        c->FinishRunTurn(true);
    }
    // The base end may hand a scripted heroine back and destroy this controller: keep what the events need.
    const auto exitEvents = ai ? ai->ExitFightEvents : decltype(AIContorller::ExitFightEvents){};
    const zn::Ref<zn::SceneObject> sender = ai ? zn::Ref<zn::SceneObject>(ai->Owner()) : zn::Ref<zn::SceneObject>{};
    // Comes after the skill and the turn are finished, because they need the character, which is
    // reached through the controller.
    NPCAction::EndAction();
    if (sender) Model::Logic::EventManager::ExcuteAllEvent(exitEvents, sender);
}

void NPCFightAction::ForceToThink() {
    // Outside a chase the call changes nothing, so a running attack is not disturbed.
    if (FightActionState != NPCFightActionState::Chase) return;
    InChaseOrThinkTime = RandomLastTime(InChaseThinkMinTime, InChaseThinkMaxTime);
    ChaseType = 2;
}

void NPCFightAction::EnterFightState(CharCtr& cCtr) {
    if (!cCtr.IsStatic) return;
    if (!cCtr.roleEntity || !cCtr.roleEntity->IgnoreCharCollider) cCtr.CancelIgnoreCharCollider();
    // Cleared before the events run, so the test at the top turns later frames away and
    // EnterFightEvents run once each time the NPC leaves its stillness.
    cCtr.IsStatic = false;
    cCtr.m_CharStatesParams->SetMoving(MoveType::None);
    AIContorller* ai = SelfAICtr.Get();
    if (ai) ai->PlayMotion(NPCAnimatorState::Unknown);
    cCtr.PlayAnimator(ASNH::StandBy);
    SetAnimationSpeed(cCtr, 1);
    if (ai) Model::Logic::EventManager::ExcuteAllEvent(ai->EnterFightEvents, zn::Ref<zn::SceneObject>(ai->Owner()));
}

void NPCFightAction::MoveToBattlePosition(CharCtr& cCtr) {
    const CharStatesParams& p = *cCtr.m_CharStatesParams;
    // An animation left standing at speed 0 would make the NPC slide, so it is set going again
    // unless a stop or freeze is holding it.
    if (!p.bLastFreamStop && !p.bLastFreamFrozen && cCtr.ani && cCtr.ani->Speed == 0) cCtr.ani->Speed = 1;
    const auto npc = SelfAICtrNPCData();
    const zn::SceneObject* player = Model::Logic::LPlayerStatus::GetCurrentPlayer().Get();
    const float playerZ = player ? player->Position().z : cCtr.Owner().Position().z;
    const zn::Vec3 battle = FindTargetInBattlePosition;
    if (npc && npc->ActionRange == SpaceRange::Air) {
        npc->AdditionSpeed = 2;
        float targetHeight = 0;
        if (CurrentTarget)
            if (const CharCtr* t = CurrentTarget->TargetChar.Get()) targetHeight = BoxHeight(t->Owner());
        // A flyer aims above the target by its lowest attack height plus the target's box: battle
        // height 1, attack height 2 and a box of 1.8 give 4.8.
        MoveTo({battle.x, battle.y + SmallestAttackHeight() + targetHeight, playerZ}, MoveType::Run);
    } else {
        Skill firstSpecial;
        // Finds the special skill with the lowest Index itself, without relying on the order of
        // the list; among equals the earlier one stays.
        for (const Skill& s : SkillList) {
            if (s && !s->IsNormal && (!firstSpecial || s->Index < firstSpecial->Index)) firstSpecial = s;
        }
        if (!firstSpecial) {
            MoveTo(battle, MoveType::Run);
        } else {
            // Stops short of the battle point on the side the NPC comes from, at the skill's least
            // distance. With the point at x = 10 and MinAttackX 2, an NPC at 15 heads for 12 and
            // one at 4 for 8.
            const float x = cCtr.Owner().Position().x > battle.x ? battle.x + firstSpecial->MinAttackX
                                                                 : battle.x - firstSpecial->MinAttackX;
            MoveTo({x, battle.y, battle.z}, MoveType::Run);
        }
    }
    // Renewed on every call, so passing through characters lasts for the whole walk and 0.3 s
    // beyond it.
    cCtr.IgnoreCharCollider(kBattleIgnoreCollisionTime);
}

float NPCFightAction::SmallestAttackHeight() const {
    // A flyer whose step has no skills keeps to the target's own height.
    if (SkillList.empty()) return 0;
    float smallest = std::numeric_limits<float>::max();
    for (const Skill& s : SkillList)
        if (s) smallest = std::min(smallest, s->AttackHeight);
    // The start value survives only when every entry is null; 0 is returned then, since the caller
    // adds the result to a height.
    return smallest == std::numeric_limits<float>::max() ? 0.f : smallest;
}
