#include "presentation/GamePlayCameraCtr.h"
#include "utility/NotBuilt.h"

void GamePlayCameraCtr::SetCameraFocus(const zn::Ref<zn::SceneObject>&, float, zn::Vec3, bool, float) {
    NotBuilt("GamePlayCameraCtr::SetCameraFocus");
}

void GamePlayCameraCtr::SetCameraFocus(const zn::Ref<zn::SceneObject>&, float, zn::Vec3, bool, float, bool) {
    NotBuilt("GamePlayCameraCtr::SetCameraFocus");
}

void GamePlayCameraCtr::SetCameraFocus(zn::Vec3, float, bool, float, bool) {
    NotBuilt("GamePlayCameraCtr::SetCameraFocus");
}

void GamePlayCameraCtr::CancelCameraFocus() { NotBuilt("GamePlayCameraCtr::CancelCameraFocus"); }

void GamePlayCameraCtr::FocusStep(float) { NotBuilt("GamePlayCameraCtr::FocusStep"); }

void GamePlayCameraCtr::Play(const std::string&) { NotBuilt("GamePlayCameraCtr::Play"); }

void GamePlayCameraCtr::CancelAnimatorPlay() { NotBuilt("GamePlayCameraCtr::CancelAnimatorPlay"); }

void GamePlayCameraCtr::CancelAnimatorAngles() { NotBuilt("GamePlayCameraCtr::CancelAnimatorAngles"); }
