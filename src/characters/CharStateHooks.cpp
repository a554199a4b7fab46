// The animation-state hooks of characters: the climb over a ladder's top and stretched interrupts.
#include "characters/CharStateHooks.h"

#include "utility/NotBuilt.h"

void ClimbEndTrigger::OnStateEnter(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("ClimbEndTrigger::OnStateEnter");
}

void ClimbEndTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("ClimbEndTrigger::OnStateExit");
}

void DisableTimeCtr::OnStateEnter(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("DisableTimeCtr::OnStateEnter");
}
