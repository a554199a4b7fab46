#include "characters/CharStatesParams.h"

#include "engine/core/Time.h"

namespace {

// Frames since the last SetJumping(true).
float FramesSinceJump(const CharStatesParams& s) {
    return static_cast<float>(zn::Time::FrameCount()) - s.preJumppingFrame;
}

}  // namespace

// A jump flag lives at least 6 frames, so a landing report in the frames right after take-off cannot end it.
void CharStatesParams::SetJumping(bool inJumpping) {
    if (inJumpping) {
        m_InJumpping = true;
        preJumppingFrame = static_cast<float>(zn::Time::FrameCount());
    } else if (FramesSinceJump(*this) >= 6) {
        m_InJumpping = false;
    }
}

// Only a flag older than 10 frames survives; a younger one must be renewed in the same frame to stay.
void CharStatesParams::UpdateJumping() {
    if (m_InJumpping && FramesSinceJump(*this) > 10) return;
    m_InJumpping = false;
}
