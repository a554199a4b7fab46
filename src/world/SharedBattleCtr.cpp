/*
 * Gives other code access to the gate hub and takes its requests for time scale and stories.
 * OnCreate must have run before the static getters find anything; until then they return null. A
 * time-scale request is stored in fields that the hub's frame steps apply, count down and reset.
 */
#include "world/SharedBattleCtr.h"

#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectMgr.h"
#include "world/StoryObj.h"

void SharedBattleCtr::OnCreate() { SharedSingleton = OwnerRef(); }

zn::SceneObject* SharedBattleCtr::GetSharedGameObject() { return SharedSingleton.Get(); }

SharedBattleCtr* SharedBattleCtr::GetSharedBattleCtr() {
    zn::SceneObject* hub = SharedSingleton.Get();
    return hub ? hub->GetComponent<SharedBattleCtr>() : nullptr;
}

EffectMgr* SharedBattleCtr::GetSharedEffectMgr() {
    zn::SceneObject* hub = SharedSingleton.Get();
    return hub ? hub->GetComponent<EffectMgr>() : nullptr;
}

// The newest request replaces the running one, and times are not added up. After an exclusive
// change of 2 s, a request 0.5 s later is dropped whole.
void SharedBattleCtr::TimeScaleChange(float scale, float lasttime, bool, bool exclusive) {
    if (IsCurTimeScaleExclusive && CurTimeChangeLastTime > 0) return;
    IsCurTimeScaleExclusive = exclusive;
    zn::Time::SetScale(scale);
    CurTimeScale = scale;
    CurTimeChangeLastTime = lasttime;
}

// Only records the animator; CountDownTimeChange switches its UnscaledTime off and empties the
// list.
void SharedBattleCtr::AddAnimatorToIgloreTimeList(const zn::Ref<zn::Animator>& ani) {
    m_IgloreTimeScaleAnimators.push_back(ani);
}

void SharedBattleCtr::BeginStory() {
    Model::Logic::LPlayerStatus::GetCurrentPlayer();  // finds and caches her controller
    if (auto player = Model::Logic::LPlayerStatus::GetCurrentPlayerCharCtr()) {
        if (player->GetCharStateParams()->m_FloatPara > 0) {
            CallLater("BeginStory", 0.1f, [this] { BeginStory(); });
            return;
        }
    }
    zn::SceneObject& story = zn::SceneObject::Create("StoryObj");
    story.AddComponent<StoryObj>().SetStory(BeginStoryID);
}
