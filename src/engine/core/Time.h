#pragma once
// Game time. The loop runs exactly 60 frames a second of game time whatever the display does; a test may step a
// longer frame. Scaled time stops at time scale 0, unscaled time and the frame counter never do.
#include <cstdint>

namespace zn {

class Time {
public:
    static constexpr double kFrameRate = 60.0;
    static constexpr float kFrame = 1.f / 60.f;

    static float Delta();          // scaled seconds of this frame (the step's length inside a physics step)
    static float UnscaledDelta();  // real seconds of this frame
    static double Now();           // scaled seconds since start
    static double UnscaledNow();   // unscaled seconds since start
    static int64_t FrameCount();   // frames begun since start

    static float Scale();
    static constexpr float kMaxScale = 100;
    static void SetScale(float scale);  // negative clamps to 0; above kMaxScale or not a number: refused

    // The physics step, in scaled seconds; 0 or less is refused.
    static float Step();
    static void SetStep(float seconds);

    // The loop's clock; called by the runtime only.
    static void BeginFrame(double unscaledDelta);
    static void EnterStep(bool inside);
};

}  // namespace zn
