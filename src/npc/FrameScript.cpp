#include "npc/FrameScript.h"

#include "engine/core/Check.h"
#include "utility/Utility.h"

namespace {
// A script's time is a sum of frame times, which drifts below a whole number of frames in single precision: a
// hair of slack lets three frames of 1/60 s count as three.
constexpr float kFrameSlack = 1e-3f;
}  // namespace

void FrameScript::RunPassedFrames(float lifeTime, int& lastFrameExcuted, const std::function<void(int)>& runFrame) {
    const int passed = zn::ToInt(lifeTime / Utility::GetStandardFrameTime() + kFrameSlack);
    for (int frame = lastFrameExcuted + 1; frame <= passed; ++frame) {
        runFrame(frame);
        lastFrameExcuted = frame;
    }
}
