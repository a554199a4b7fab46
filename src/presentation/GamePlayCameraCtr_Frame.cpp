#include "presentation/GamePlayCameraCtr.h"
#include "utility/NotBuilt.h"

void GamePlayCameraCtr::OnFrame() { NotBuilt("GamePlayCameraCtr::OnFrame"); }

void GamePlayCameraCtr::SetCameraShake(float, float, float, float) { NotBuilt("GamePlayCameraCtr::SetCameraShake"); }

void GamePlayCameraCtr::CancelCameraShake() { NotBuilt("GamePlayCameraCtr::CancelCameraShake"); }

void GamePlayCameraCtr::ShakeStep() { NotBuilt("GamePlayCameraCtr::ShakeStep"); }

void GamePlayCameraCtr::LookOffsetStep() { NotBuilt("GamePlayCameraCtr::LookOffsetStep"); }

void GamePlayCameraCtr::ClearShake() { NotBuilt("GamePlayCameraCtr::ClearShake"); }

void GamePlayCameraCtr::SetMiddleOffset(zn::Vec3) { NotBuilt("GamePlayCameraCtr::SetMiddleOffset"); }

void GamePlayCameraCtr::SetMiddleOffsetNow(zn::Vec3) { NotBuilt("GamePlayCameraCtr::SetMiddleOffsetNow"); }
