#include "characters/CharStatesParams.h"

#include "utility/NotBuilt.h"

void CharStatesParams::SetJumping(bool) { NotBuilt("CharStatesParams::SetJumping"); }

void CharStatesParams::UpdateJumping() { NotBuilt("CharStatesParams::UpdateJumping"); }
