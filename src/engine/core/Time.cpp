/*
 * Keeps one clock for the process, which BeginFrame advances by the frame length it is given.
 * Scaled values follow the time scale, unscaled ones take the length as it comes, and the getters
 * read the result. While EnterStep marks a physics step, Delta answers with the step's length
 * instead.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace zn {
namespace {

struct GameClock {
    float delta = Time::kFrame;
    float unscaledDelta = Time::kFrame;
    double now = 0;
    double unscaledNow = 0;
    int64_t frames = 0;
    float scale = 1;
    float step = Time::kFrame;
    bool inStep = false;
};

GameClock& C() {
    static GameClock c;
    return c;
}

}  // namespace

float Time::Delta() { return C().inStep ? C().step : C().delta; }
float Time::UnscaledDelta() { return C().unscaledDelta; }
double Time::Now() { return C().now; }
double Time::UnscaledNow() { return C().unscaledNow; }
int64_t Time::FrameCount() { return C().frames; }
float Time::Scale() { return C().scale; }
void Time::SetScale(float scale) {
    // Time can stand still or run fast, up to a hundred times; anything else is a mistake of the caller.
    if (!std::isfinite(scale) || scale > kMaxScale) {
        Log::Warn("time scale of {} refused", scale);
        return;
    }
    C().scale = std::max(0.f, scale);
}
float Time::Step() { return C().step; }

void Time::SetStep(float seconds) {
    // Written as a negation so that NaN, which compares false with everything, is refused too.
    if (!(seconds > 0)) {
        Log::Warn("physics step of {} s refused", seconds);
        return;
    }
    C().step = seconds;
}

void Time::BeginFrame(double unscaledDelta) {
    auto& c = C();
    c.unscaledDelta = static_cast<float>(unscaledDelta);
    // A frame of 0.02 s at scale 0.5 gives a delta of 0.01; at scale 0 it is 0 and now stands
    // still.
    c.delta = static_cast<float>(unscaledDelta) * c.scale;
    c.now += static_cast<double>(c.delta);
    c.unscaledNow += unscaledDelta;
    ++c.frames;
}

void Time::EnterStep(bool inside) { C().inStep = inside; }

}  // namespace zn
