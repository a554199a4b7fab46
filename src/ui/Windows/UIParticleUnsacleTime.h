#pragma once
// Keeps the particle effects and clip animations under its object moving in real time while the game's time
// scale is 0, so effects in paused menus go on.
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Particles.h"
#include "engine/scene/Component.h"

class UIParticleUnsacleTime : public zn::Component {
public:
    // Real seconds since the last frame, accumulated, and the real time since start-up at the last frame.
    float _deltaTime = 0;
    float _progressTime = 0;
    float _timeAtLastFrame = 0;
    std::vector<zn::Ref<zn::ParticleSystem>> _particleSystemList;
    std::vector<zn::Ref<zn::ClipPlayer>> _animationList;
    // The time of the animation on an object named "fenzi_1", which may be set apart.
    float _fenzi_1_progressTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    // The effects start again from their beginning.
    void Replay();
    void ResetFenzi(float t);
    // Collects the particle systems and clip players under the object again.
    void RefshList();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void UnscaleAnimators();
};
