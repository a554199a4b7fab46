#pragma once
// A piece of an effect template that appears a while after the effect starts; a non-root piece waits for its
// root piece to show. The first-frame start is added with its body.
#include "engine/scene/Component.h"

class Delay : public zn::Component {
public:
    float delayTime = 1;
    bool IsRoot = true;
    bool IsPlayerEffect = false;
    // The delay of the current use.
    float LastDelayTime = 1;
    // Started from outside, so the first-frame start does not run it again.
    bool dontExcuteStart = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("delayTime", &Delay::delayTime)("IsRoot", &Delay::IsRoot)("IsPlayerEffect", &Delay::IsPlayerEffect);
    }
    // Marks the delay as started from outside and starts it.
    void DelayStart();
    // Hides the piece and schedules DelayFunc (a delayed call by name).
    void DelayExcute();
    // Shows the piece; a root then starts the non-root delays below it.
    void DelayFunc();

    void OnFirstFrame() override;
};
