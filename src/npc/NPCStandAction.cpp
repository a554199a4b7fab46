/*
 * Plays an NPC's idle motions in random order for a drawn time. Action hands over to Leisure,
 * which reads the animator's state and either waits, forces the current motion again or has
 * PlayMotion draw the next. CurrentMotionList is a copy of MotionList that shrinks with each draw;
 * the time is tested only once it is empty.
 */
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCRestActions.h"

namespace {

zn::AnimatorStateInfo CurrentStateOf(const NPCAction& action) {
    const zn::SceneObject* self = action.Self.Get();
    const zn::Animator* animator = self ? self->GetComponent<zn::Animator>() : nullptr;
    return animator ? animator->GetCurrentStateInfo() : zn::AnimatorStateInfo{};
}

}  // namespace

void NPCStandAction::Init() {
    State = NPCActionState::Run;
    CurrentMotion.clear();
    CurrentLastTime = RandomLastTime(MinLastTime, MaxLastTime);
    CurrentMotionList = MotionList;
}

bool NPCStandAction::CanAction() {
    const zn::SceneObject* self = Self.Get();
    return self && self->GetComponent<zn::Animator>() != nullptr;
}

void NPCStandAction::Action(IMNPC& npcModel) {
    NPCAction::Action(npcModel);
    Leisure();
}

void NPCStandAction::Leisure() {
    if (const CharCtr* charCtr = GetCharCtr();
        charCtr && charCtr->m_CharStatesParams && !charCtr->m_CharStatesParams->m_DeadSkill.empty())
        return;

    const zn::AnimatorStateInfo state = CurrentStateOf(*this);
    if (CurrentMotion.empty()) {
        // Already idling in the character's own standby: nothing to add.
        if (state.nameHash == ASNH::StandBy) return;
        PlayMotion();
        return;
    }
    if (state.IsName(CurrentMotion)) {
        // A normalized time of 1 is one full pass: at 0.6 the motion plays on, at 1.02 the next
        // one is drawn.
        if (state.normalizedTime >= 1) PlayMotion();
        return;
    }
    // Another state has taken over: the same motion is forced again without a draw, so its turn in
    // the cycle is not lost.
    zn::Deref(SelfAICtr.Get(), "NPC controller").ForcePlayMotion(CurrentMotion, NPCAnimatorState::NPCStandBy);
}

void NPCStandAction::PlayMotion() {
    if (CurrentMotionList.empty()) {
        // A cycle is over: the stand ends only here, so every motion has played once.
        if (CurrentLastTime <= 0) {
            EndAction();
            return;
        }
        CurrentMotionList = MotionList;
    }
    // A stand without idle motions (an empty motion list) just waits out its time.
    if (CurrentMotionList.empty()) return;

    // The pick is used directly as an index, so the upper bound must be excluded: three motions
    // give 0, 1 or 2.
    const int pick = zn::Random::Range(0, static_cast<int>(CurrentMotionList.size()));
    CurrentMotion = CurrentMotionList[static_cast<size_t>(pick)];
    CurrentMotionList.erase(CurrentMotionList.begin() + pick);
    zn::Deref(SelfAICtr.Get(), "NPC controller").ForcePlayMotion(CurrentMotion, NPCAnimatorState::NPCStandBy);
}
