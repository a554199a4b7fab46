/*
 * Keeps the particle systems and clip players under this object moving while the time scale is
 * zero, by stepping them from the real clock. RefshList collects them; OnFrame measures the real
 * time since the last frame and applies it when the game stands. Animators are not stepped but
 * switched to unscaled time. Effects added later are left out until RefshList runs again, as it
 * does on each enabling.
 */
#include "ui/Windows/UIParticleUnsacleTime.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {
float RealTime() { return static_cast<float>(zn::Time::UnscaledNow()); }
}  // namespace

void UIParticleUnsacleTime::RefshList() {
    // Restarts the frame clock, so time spent disabled does not arrive as one huge step in the
    // next OnFrame.
    _timeAtLastFrame = RealTime();
    _particleSystemList.clear();
    for (zn::ParticleSystem* p : Owner().GetComponentsInChildren<zn::ParticleSystem>(true))
        _particleSystemList.emplace_back(p);
    _animationList.clear();
    for (zn::ClipPlayer* a : Owner().GetComponentsInChildren<zn::ClipPlayer>(true)) _animationList.emplace_back(a);
}

void UIParticleUnsacleTime::UnscaleAnimators() {
    for (zn::Animator* a : Owner().GetComponentsInChildren<zn::Animator>(true)) a->UnscaledTime = true;
}

void UIParticleUnsacleTime::OnCreate() { RefshList(); }

void UIParticleUnsacleTime::OnEnable() {
    RefshList();
    UnscaleAnimators();
}

// A second pass catches animators added between OnEnable and the first frame.
void UIParticleUnsacleTime::OnFirstFrame() { UnscaleAnimators(); }

// Clips start over from 0 at their next sampling; the particle systems are not rewound.
void UIParticleUnsacleTime::Replay() {
    _deltaTime = _progressTime = _fenzi_1_progressTime = 0;
    _timeAtLastFrame = RealTime();
}

// Moves just the players named "fenzi_1" to t seconds; the others keep their own counter.
void UIParticleUnsacleTime::ResetFenzi(float t) { _fenzi_1_progressTime = t; }

void UIParticleUnsacleTime::OnFrame() {
    const float now = RealTime();
    _deltaTime = now - _timeAtLastFrame;
    _timeAtLastFrame = now;
    _progressTime += _deltaTime;
    _fenzi_1_progressTime += _deltaTime;
    // The counters above run at any time scale, so clip progress covers the real time since the
    // last Replay, not just the time the game stood.
    if (zn::Time::Scale() != 0) return;

    for (const zn::Ref<zn::ParticleSystem>& ref : _particleSystemList) {
        zn::ParticleSystem* particles = ref.Get();
        if (!particles || !particles->Owner().ActiveInHierarchy()) continue;
        // Simulate advances the system by the real step, and Play then leaves it in the playing
        // state.
        particles->Simulate(_deltaTime);
        particles->Play();
    }
    for (const zn::Ref<zn::ClipPlayer>& ref : _animationList) {
        zn::ClipPlayer* player = ref.Get();
        if (!player || !player->Clip) continue;
        const float length = player->Clip->Length();
        if (length <= 0) continue;
        const float progress = player->Owner().Name() == "fenzi_1" ? _fenzi_1_progressTime : _progressTime;
        // Progress is counted in clip lengths: 3 s into a 2 s clip gives 1.5. The length check
        // above prevents a division by zero.
        player->SetNormalizedTime(progress / length);
        player->Sample();
    }
}
