#pragma once
// The sounds that a state lists by frame, played from "SoundClips/Scene/".
#include <string>
#include <vector>

#include "engine/animation/StateHook.h"
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

// One sound of a state.
class OneSoundEvent {
public:
    int Frame = 0;
    std::string Name;
    float OffsetX = 0;
    float OffsetY = 0;
    float OffsetZ = 0;
    // A looping sound, stopped by the hook.
    bool IsLoop = false;
    float Volume = 1;
    bool IsFollow = false;
    float MaxDistance = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Frame", &OneSoundEvent::Frame)("Name", &OneSoundEvent::Name)("OffsetX", &OneSoundEvent::OffsetX);
        f("OffsetY", &OneSoundEvent::OffsetY)("OffsetZ", &OneSoundEvent::OffsetZ)("IsLoop", &OneSoundEvent::IsLoop);
        f("Volume", &OneSoundEvent::Volume)("IsFollow", &OneSoundEvent::IsFollow);
        f("MaxDistance", &OneSoundEvent::MaxDistance);
    }
};

class AnimatorSoundEventTrigger : public zn::StateHook {
public:
    int PreFrame = 0;
    bool IsEnd = false;
    float PreNormalizedTime = 0;
    // Looping sounds this hook started.
    std::vector<zn::Ref<zn::SceneObject>> LoopSoundObjList;
    std::vector<OneSoundEvent> SoundEvents;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SoundEvents", &AnimatorSoundEventTrigger::SoundEvents);
    }

    void OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateUpdate(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;

    // Every looping sound still there goes back to the audio pool; the list is emptied.
    void DestroyAllSoundObj();
};
