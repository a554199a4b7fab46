// The late copy of the state record into the animation parameters, and playing states.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::OnLateFrame() { NotBuilt("CharCtr::OnLateFrame"); }

void CharCtr::PlayAnimator(int) { NotBuilt("CharCtr::PlayAnimator"); }

void CharCtr::PlayAnimator(int, int, float) { NotBuilt("CharCtr::PlayAnimator"); }

void CharCtr::PlayStandBy() { NotBuilt("CharCtr::PlayStandBy"); }

void CharCtr::SetStandbyState(float, std::optional<float>) { NotBuilt("CharCtr::SetStandbyState"); }

std::string CharCtr::GetCurrentPlayingAnimationClip() {
    NotBuilt("CharCtr::GetCurrentPlayingAnimationClip");
    return {};
}

void CharCtr::Init(const std::string&) { NotBuilt("CharCtr::Init"); }
