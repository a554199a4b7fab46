// The in-skill, combo and skill-end hooks.
#include "skills/SkillStateHooks.h"

#include "engine/animation/Animator.h"
#include "utility/NotBuilt.h"

void SkillAnimatorStateTrigger::OnStateEnter(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillAnimatorStateTrigger::OnStateEnter");
}
void SkillAnimatorStateTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillAnimatorStateTrigger::OnStateExit");
}

void SkillComboTrigger::OnStateEnter(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillComboTrigger::OnStateEnter");
}
void SkillComboTrigger::OnStateUpdate(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillComboTrigger::OnStateUpdate");
}
void SkillComboTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillComboTrigger::OnStateExit");
}

void SkillEndTrigger::OnStateEnter(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillEndTrigger::OnStateEnter");
}
void SkillEndTrigger::OnStateUpdate(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillEndTrigger::OnStateUpdate");
}
void SkillEndTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("SkillEndTrigger::OnStateExit");
}
