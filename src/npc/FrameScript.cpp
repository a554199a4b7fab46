#include "npc/FrameScript.h"

#include "utility/NotBuilt.h"

void FrameScript::RunPassedFrames(float, int&, const std::function<void(int)>&) {
    NotBuilt("FrameScript::RunPassedFrames");
}
