// The animation-state hooks of characters: the climb over a ladder's top and stretched interrupts.
#include "characters/CharStateHooks.h"

#include "Model/Logic/gate/LGame.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

using Model::Logic::LGame;

void ClimbEndTrigger::OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo&) {
    if (LGame::IsStop) return;
    if (CharCtr* c = animator.Owner().GetComponent<CharCtr>()) c->ClimbEndBegin();
}

void ClimbEndTrigger::OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo&) {
    if (CharCtr* c = animator.Owner().GetComponent<CharCtr>()) c->ClimbEndEnd();
}

void DisableTimeCtr::OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    if (LGame::IsStop) return;
    if (state.nameHash != ASNH::Interupt0 && state.nameHash != ASNH::Interupt1 &&
        state.nameHash != ASNH::CrouchInterupt)
        return;
    CharCtr* c = animator.Owner().GetComponent<CharCtr>();
    if (!c) {
        if (LGame::ShowLogInfo)
            zn::Log::Info("DisableTimeCtr: the interrupt of {} failed to start: it has no character controller",
                          animator.Owner().Name());
        return;
    }
    CharStatesParams& s = *c->m_CharStatesParams;
    if (!s.m_StartInterupt) return;
    // A disable time of 0 or less would stop the animation for good: the state then plays at its own speed.
    if (s.m_DisableLastTime > 0) animator.Speed = animator.GetCurrentStateInfo().length / s.m_DisableLastTime;
    s.m_StartInterupt = false;
}
