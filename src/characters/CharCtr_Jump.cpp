// The jump impulse, its decay while the input is held, landing and the wall-jump flag.
#include "characters/CharCtr.h"

#include "utility/NotBuilt.h"

void CharCtr::InitJumpState() { NotBuilt("CharCtr::InitJumpState"); }

void CharCtr::UpdateJump() { NotBuilt("CharCtr::UpdateJump"); }

void CharCtr::AddJumpVelocity() { NotBuilt("CharCtr::AddJumpVelocity"); }

int CharCtr::GetJumpFrameCount() const {
    NotBuilt("CharCtr::GetJumpFrameCount");
    return 0;
}

void CharCtr::SetJumpState(bool, int) { NotBuilt("CharCtr::SetJumpState"); }

void CharCtr::SetJumpFromWallState(int) { NotBuilt("CharCtr::SetJumpFromWallState"); }
