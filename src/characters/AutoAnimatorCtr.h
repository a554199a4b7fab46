#pragma once
// A player of timed animation cues for a short-lived object (the robot-ball cut-ins): each cue starts at a
// standard frame and plays an animation state or attaches an effect; the object removes itself when its time is
// up and then calls OnCompleated.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class AutoAnimatorCtr : public zn::Component {
public:
    // "frame,kind,name": kind 1 plays an animation state, 2 attaches an effect.
    std::vector<std::string> animationList;
    int TotalFrame = 0;  // 0 or less: the object never expires
    float currentTime = 0;
    int LastFrameExcuted = 0;
    std::function<void()> OnCompleated;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("animationList", &AutoAnimatorCtr::animationList)("TotalFrame", &AutoAnimatorCtr::TotalFrame);
    }

    // The cue step.
    void OnFrame() override;
    // Invokes OnCompleated when set.
    void OnDestroy() override;
    // Handles standard frame `currentFrame`.
    void PlayMation(int currentFrame);
};
