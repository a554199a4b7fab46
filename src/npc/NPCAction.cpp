/*
 * Supplies the common run of an NPC action. Init marks it running, Action counts its time down and
 * does the entry work once, BreakAction only marks it as interrupted, and EndAction or EndAtOnce
 * closes it. Entering may create a separate scene object that plays the action's event rows, and
 * both ways of ending remove it. Subclasses also get their movement order and arrival test here.
 */
#include "npc/NPCAction.h"

#include <cfloat>
#include <functional>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/data/LBase.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "npc/AIContorller.h"
#include "npc/ActionTimeLine.h"
#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"
#include "skills/CharSkillCtr.h"

using Model::Entity::MoveType;
using Model::Entity::NPCActionType;

NPCAction::NPCAction(zn::SceneObject& self) : Self(&self), SelfAICtr(self.GetComponent<AIContorller>()) {}

std::shared_ptr<IMNPC> NPCAction::SelfAICtrNPCData() const {
    const AIContorller* ai = SelfAICtr.Get();
    return ai ? ai->imNPC : nullptr;
}

CharCtr* NPCAction::GetCharCtr() const {
    const AIContorller* ai = SelfAICtr.Get();
    return ai ? ai->charCtr.Get() : nullptr;
}

void NPCAction::Init() { State = NPCActionState::Run; }

void NPCAction::UpdateAction() {}

// An action that does not override this reports that it cannot run.
bool NPCAction::CanAction() { return false; }

void NPCAction::Action(IMNPC&) {
    CurrentLastTime -= zn::Time::Delta();
    if (!IsEnterAction) {
        EnterAction();
        IsEnterAction = true;
    }
}

// IsEnterAction and the time line stay untouched, so an action that resumes after this does not
// repeat its entry work.
void NPCAction::BreakAction() { State = NPCActionState::Break; }

void NPCAction::EndAction() {
    State = NPCActionState::End;
    // The controller may go while this runs (the heroine's hand-back); hold what is needed by reference.
    const zn::Ref<AIContorller> aiRef = SelfAICtr;
    if (AIContorller* ai = aiRef.Get()) ai->EndStoryAction();
    ExitAction();
    IsEnterAction = false;
}

void NPCAction::EnterAction() {
    bool owns = false;
    for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::EActionEvent>())
        if (row.OwnerID == ActionID) {
            owns = true;
            break;
        }
    // Without an event row for this action, no holder object is created and TimeLine stays empty.
    if (!owns) return;
    zn::SceneObject& holder = zn::SceneObject::Create("StoryObj");
    ActionTimeLine& line = holder.AddComponent<ActionTimeLine>();
    TimeLine = zn::Ref<ActionTimeLine>(&line);
    line.SetAction(ActionID, FLT_MAX);
    line.BindTo(lifeToken_);
}

void NPCAction::ExitAction() {
    if (ActionTimeLine* line = TimeLine.Get()) zn::SceneObject::Destroy(line->Owner());
    // With the reference cleared, a second call finds nothing to destroy.
    TimeLine = {};
}

void NPCAction::EndAtOnce() {
    State = NPCActionState::End;
    ExitAction();
    IsEnterAction = false;
}

void NPCAction::MoveTo(zn::Vec3 targetPosition, MoveType moveType) {
    CharCtr* c = GetCharCtr();
    // A character that is frozen or stopped keeps its present look-at point and motion.
    if (c && c->m_CharStatesParams &&
        (c->m_CharStatesParams->bLastFreamFrozen || c->m_CharStatesParams->bLastFreamStop))
        return;
    AIContorller* ai = SelfAICtr.Get();
    const std::shared_ptr<IMNPC> model = SelfAICtrNPCData();
    if (!ai || !model) return;
    model->CurrentLookAt = targetPosition;
    model->MoveType = moveType;
    if (moveType == MoveType::Run) {
        ai->ForcePlayMotion("NPCRun", NPCAnimatorState::NPCRun);
        return;
    }
    std::string walk = "NPCWalk";
    // The loop does not stop at a match, so the last walk-to action names the motion; "NPCWalk"
    // serves when there is none.
    for (const auto& a : model->ActionList)
        if (a && a->Type == NPCActionType::WalkTo) walk = a->MotionName;
    ai->ForcePlayMotion(walk, NPCAnimatorState::NPCWalk);
}

bool NPCAction::IsMoveTo(zn::Vec3 targetPosition) {
    zn::SceneObject& self = zn::Deref(Self.Get(), "NPC object");
    const zn::Vec3 p = self.Position();
    // Depth counts in the distance: 0.2 off in x and 0.2 in z is about 0.28 and has arrived, while
    // exactly 0.3 has not.
    if (glm::distance(p, targetPosition) >= 0.3f) return false;
    if (targetPosition.z == 0) self.SetPosition(zn::Vec3(p.x, p.y, 0));
    return true;
}

float NPCAction::RandomLastTime(float minLastTime, float maxLastTime) {
    return zn::Random::Range(minLastTime, maxLastTime);
}
