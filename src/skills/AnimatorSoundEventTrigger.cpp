// The sounds a state lists by frame.
#include "skills/AnimatorSoundEventTrigger.h"

#include <cmath>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/scene/SceneObject.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/Sound.h"

using Model::Logic::LGame;

namespace {

constexpr float kStandardFrame = 0.016666668f;
constexpr const char* kSceneSounds = "SoundClips/Scene/";
// After a long gap only the sounds of the last frames play, not a burst of all that were passed.
constexpr int kFramesPlayedAfterGap = 10;

}  // namespace

void AnimatorSoundEventTrigger::OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    if (LGame::IsStop) return;
    PreFrame = 0;
    IsEnd = false;
    PreNormalizedTime = 0;
    DestroyAllSoundObj();
    // Runs at once so that a state entered part way through plays its sounds in the same frame.
    OnStateUpdate(animator, state);
}

void AnimatorSoundEventTrigger::OnStateUpdate(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    if (LGame::IsStop || !Model::Logic::LWeather::GateCameraObj) return;
    const float t = state.normalizedTime;
    if (t > 1 && !state.loop && IsEnd) return;
    if (state.length == 0 || !std::isfinite(state.length)) return;
    // A new cycle of a looping state stops the looping sounds of the last one.
    if (std::floor(PreNormalizedTime) != std::floor(t)) DestroyAllSoundObj();
    PreNormalizedTime = t;

    // A clip of 0.5 s is about 30 frames at speed 1 and about 60 at speed 2.
    const float frames = state.length * animator.Speed / kStandardFrame;
    int target;
    if (t > 1 && !state.loop) {
        // Later calls return early once this is set, so the closing frames run only once. Looping
        // sounds are stopped before those frames play, so one that starts among them lasts until
        // the state is left or entered again.
        IsEnd = true;
        DestroyAllSoundObj();
        target = zn::ToInt(frames);
    } else {
        const float frac = std::fmod(t, 1.f);
        // An exact multiple of the length counts as the last frame, not as frame 0: with 30
        // frames, t = 0.5 gives 15 and t = 1 gives 30.
        target = zn::ToInt(t > 0 && frac == 0 ? frames : frac * frames);
    }
    // The target drops when a loop wraps round; PreFrame follows it down, or the new cycle would
    // stay silent until it passed the old count.
    if (target <= PreFrame) {
        PreFrame = target;
        return;
    }
    const zn::Ref<zn::SceneObject> self = animator.OwnerRef();
    for (int frame = PreFrame + 1; frame <= target; ++frame) {
        // From PreFrame 0 to target 30, frames 1 to 19 are skipped and 20 to 30 play.
        if (frame < target - kFramesPlayedAfterGap) continue;
        for (const OneSoundEvent& e : SoundEvents) {
            if (e.Frame != frame) continue;
            zn::SceneObject* sound = Sound::PlaySoundEffect(e.Name, self, true, kSceneSounds, e.OffsetX, e.OffsetY,
                                                            e.OffsetZ, e.Volume, false, e.IsLoop, e.MaxDistance, -1);
            if (!sound) continue;
            // Only looping sounds are remembered, as these are the ones that have to be stopped
            // from here.
            if (e.IsLoop) LoopSoundObjList.emplace_back(sound);
            if (e.IsFollow) {
                sound->SetParent(&animator.Owner());
                sound->SetLocalPosition(sound->LocalPosition() + zn::Vec3(e.OffsetX, e.OffsetY, e.OffsetZ));
            }
        }
    }
    PreFrame = target;
}

void AnimatorSoundEventTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {
    if (LGame::IsStop) return;
    DestroyAllSoundObj();
}

void AnimatorSoundEventTrigger::DestroyAllSoundObj() {
    // The member is emptied before the sounds are destroyed, so a nested call would find nothing
    // to destroy twice.
    const auto sounds = std::move(LoopSoundObjList);
    LoopSoundObjList.clear();
    for (const auto& sound : sounds)
        if (sound) AudioPoolManager::DestroyAudio(sound);
}
