// The ledge grab: the test for an edge in reach and the climb onto it, in the physics step.
#include "characters/PlayerController.h"

#include "utility/NotBuilt.h"

void PlayerController::OnStep() { NotBuilt("PlayerController::OnStep"); }

void PlayerController::ClimbingStartUpdate() { NotBuilt("PlayerController::ClimbingStartUpdate"); }

void PlayerController::ClimbingDoingUpdate() { NotBuilt("PlayerController::ClimbingDoingUpdate"); }
