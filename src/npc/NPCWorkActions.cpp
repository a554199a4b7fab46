#include "engine/core/Check.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

using Model::Entity::MoveType;

namespace {

AIContorller& ControllerOf(const NPCAction& action) { return zn::Deref(action.SelfAICtr.Get(), "NPC controller"); }

enum class EndMotion { NotAsked, Playing, Done };

// Work and the three-phase motions stop only through their end motion, and only once the loop (or the end
// itself) plays: a begin motion is never cut.
EndMotion AskForEndMotion(const NPCAction& action) {
    AIContorller& ai = ControllerOf(action);
    if (!ai.IsMotionPlay(action.MotionName) && !ai.IsMotionPlay(action.MotionNameEnd())) return EndMotion::NotAsked;
    ai.PlayMotion(NPCAnimatorState::NPCWorkEnd);
    return ai.IsMotionComplated(action.MotionNameEnd()) ? EndMotion::Done : EndMotion::Playing;
}

// Until the end motion has played out the action stays Run and keeps working this frame.
void BreakThroughEndMotion(NPCAction& action, bool& inMotion) {
    const EndMotion end = AskForEndMotion(action);
    if (end == EndMotion::Playing) return;
    if (end == EndMotion::Done) inMotion = false;
    action.State = NPCActionState::Break;
}

// In any other state the call does nothing; the used-up time asks again on later frames.
void EndThroughEndMotion(NPCAction& action, bool& inMotion) {
    if (AskForEndMotion(action) != EndMotion::Done) return;
    inMotion = false;
    action.NPCAction::EndAction();
}

// The loop has been left by other means (a forced standby, a hit): start over from the begin motion.
void KeepInMotion(const NPCAction& action, NPCAnimatorState beginState) {
    AIContorller& ai = ControllerOf(action);
    if (!ai.IsMotionPlay(action.MotionNameBegin()) && !ai.IsMotionPlay(action.MotionName))
        ai.ForcePlayMotion(action.MotionNameBegin(), beginState);
}

}  // namespace

// ---- Work ----

void NPCWorkAction::Init() {
    NPCAction::Init();
    IsWorking = false;
    CurrentLastTime = RandomLastTime(MinLastTime, MaxLastTime);
}

bool NPCWorkAction::CanAction() { return true; }

void NPCWorkAction::Action(IMNPC& npcModel) {
    NPCAction::Action(npcModel);
    if (!IsMoveTo(WorkPosition)) {
        MoveTo(WorkPosition, MoveType::Walk);
        return;
    }
    if (!IsWorking) {
        // The working time counts from the arrival.
        CurrentLastTime = RandomLastTime(MinLastTime, MaxLastTime);
        ControllerOf(*this).ForcePlayMotion(MotionNameBegin(), NPCAnimatorState::NPCWorkBegin);
        IsWorking = true;
        return;
    }
    if (CurrentLastTime <= 0)
        EndAction();
    else
        KeepInMotion(*this, NPCAnimatorState::NPCWorkBegin);
}

void NPCWorkAction::BreakAction() { BreakThroughEndMotion(*this, IsWorking); }

void NPCWorkAction::EndAction() { EndThroughEndMotion(*this, IsWorking); }

// ---- Custom motion ----

void NPCCustomAction::Init() {
    State = NPCActionState::Run;
    IsInAction = false;
    CurrentLastTime = RandomLastTime(MinLastTime, MaxLastTime);
}

bool NPCCustomAction::CanAction() { return true; }

void NPCCustomAction::Action(IMNPC& npcModel) {
    NPCAction::Action(npcModel);
    AIContorller& ai = ControllerOf(*this);
    if (!IsInAction) {
        IsInAction = true;
        CurrentLastTime = RandomLastTime(MinLastTime, MaxLastTime);
        ai.ForcePlayMotion(ActionName, NPCAnimatorState::Unknown, 0.f);
    }
    if (CurrentLastTime <= 0) {
        NPCAction::EndAction();
        return;
    }
    ai.ForcePlayMotion(ActionName, NPCAnimatorState::Unknown);
}

// ---- Three-phase custom motion ----

// Unlike work, the time is drawn here only: it counts from the start of the run, not from the begin motion.
void NPCCustom3Action::Init() {
    State = NPCActionState::Run;
    IsActioning = false;
    CurrentLastTime = RandomLastTime(MinLastTime, MaxLastTime);
}

bool NPCCustom3Action::CanAction() { return true; }

void NPCCustom3Action::Action(IMNPC& npcModel) {
    NPCAction::Action(npcModel);
    if (!IsActioning) {
        ControllerOf(*this).ForcePlayMotion(MotionNameBegin(), NPCAnimatorState::Unknown);
        IsActioning = true;
        return;
    }
    if (CurrentLastTime <= 0)
        EndAction();
    else
        KeepInMotion(*this, NPCAnimatorState::Unknown);
}

void NPCCustom3Action::BreakAction() { BreakThroughEndMotion(*this, IsActioning); }

void NPCCustom3Action::EndAction() { EndThroughEndMotion(*this, IsActioning); }
