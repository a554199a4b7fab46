/*
 * Answers the camera's angle-reset call with nothing but a NotBuilt notice carrying its name.
 */
#include "presentation/GamePlayCameraCtr.h"

#include "utility/NotBuilt.h"

void GamePlayCameraCtr::CancelAnimatorAngles() { NotBuilt("GamePlayCameraCtr::CancelAnimatorAngles"); }
