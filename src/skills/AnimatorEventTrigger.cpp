// The frame-event hook of skill and action states, with the heal state.
#include "skills/AnimatorEventTrigger.h"

#include "Model/InstanceModel/IMRole.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "utility/NotBuilt.h"

void AnimatorEventTrigger::OnStateEnter(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("AnimatorEventTrigger::OnStateEnter");
}
void AnimatorEventTrigger::OnStateUpdate(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("AnimatorEventTrigger::OnStateUpdate");
}
void AnimatorEventTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("AnimatorEventTrigger::OnStateExit");
}
void AnimatorEventTrigger::GetSkill(CharInstanceModel*, const std::string&) {
    NotBuilt("AnimatorEventTrigger::GetSkill");
}
int AnimatorEventTrigger::GetEmphasisId(zn::Animator&, const CastPtr&) {
    NotBuilt("AnimatorEventTrigger::GetEmphasisId");
    return 0;
}
