#pragma once
// Scripts timed in standard frames of 1/60 s (character groups, action time lines): a long frame runs every
// frame index it passed, once and in order.
#include <functional>

namespace FrameScript {

// Runs every index from lastFrameExcuted + 1 up to the whole standard frames in lifeTime, moving
// lastFrameExcuted along after each. Index 0 is never reached this way.
void RunPassedFrames(float lifeTime, int& lastFrameExcuted, const std::function<void(int)>& runFrame);

}  // namespace FrameScript
