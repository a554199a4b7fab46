// The sounds a state lists by frame.
#include "skills/AnimatorSoundEventTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "utility/NotBuilt.h"

void AnimatorSoundEventTrigger::OnStateEnter(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("AnimatorSoundEventTrigger::OnStateEnter");
}
void AnimatorSoundEventTrigger::OnStateUpdate(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("AnimatorSoundEventTrigger::OnStateUpdate");
}
void AnimatorSoundEventTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {
    NotBuilt("AnimatorSoundEventTrigger::OnStateExit");
}
void AnimatorSoundEventTrigger::DestroyAllSoundObj() { NotBuilt("AnimatorSoundEventTrigger::DestroyAllSoundObj"); }
