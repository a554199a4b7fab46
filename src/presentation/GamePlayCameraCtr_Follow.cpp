#include "presentation/GamePlayCameraCtr.h"
#include "utility/NotBuilt.h"

void GamePlayCameraCtr::OnFirstFrame() { NotBuilt("GamePlayCameraCtr::OnFirstFrame"); }

void GamePlayCameraCtr::OnStep() { NotBuilt("GamePlayCameraCtr::OnStep"); }

void GamePlayCameraCtr::CameraFollowStart() { NotBuilt("GamePlayCameraCtr::CameraFollowStart"); }

zn::Vec3 GamePlayCameraCtr::FollowPosition() {
    NotBuilt("GamePlayCameraCtr::FollowPosition");
    return zn::Vec3(0);
}

void GamePlayCameraCtr::FollowStep(bool, float) { NotBuilt("GamePlayCameraCtr::FollowStep"); }
