#include <exception>

#include "Model/Logic/gate/LGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "presentation/GamePlayCameraCtr.h"

using Model::Logic::LGame;

namespace {

bool Same(zn::Vec3 a, zn::Vec3 b) {
    const zn::Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void GamePlayCameraCtr::SetCameraFocus(const zn::Ref<zn::SceneObject>& focusObjectTransform, float focusLastTime,
                                       zn::Vec3 relativeCameraPos, bool smooth, float maxMoveSpeed) {
    zn::SceneObject* obj = focusObjectTransform.Get();
    if (!obj) return;
    m_FocusObjectTransform = focusObjectTransform;
    FocusIsEnd = false;
    m_PositionChangeLastTime = focusLastTime;
    PositionState = CameraPositionChangeState::FocusObj;
    m_IsCameraFocusSmoothMoving = smooth;
    m_SmoothFocusRelativePos = relativeCameraPos;
    m_MaxCameraMoveSpeed = maxMoveSpeed;
    m_FocusObjectPosition = obj->Position();
    LGame::Pause(zn::Ref<zn::SceneObject>(&Owner()), true, true);
}

void GamePlayCameraCtr::SetCameraFocus(const zn::Ref<zn::SceneObject>& focusObject, float focusLastTime,
                                       zn::Vec3 relativeCameraPos, bool smooth, float maxMoveSpeed, bool isPauseGame) {
    zn::SceneObject* obj = focusObject.Get();
    if (!obj) return;
    m_FocusObjectTransform = {};
    FocusIsEnd = false;
    m_PositionChangeLastTime = focusLastTime;
    PositionState = CameraPositionChangeState::FocusObj;
    m_IsCameraFocusSmoothMoving = smooth;
    m_SmoothFocusRelativePos = relativeCameraPos;
    m_MaxCameraMoveSpeed = maxMoveSpeed;
    m_FocusObjectPosition = obj->Position();
    if (isPauseGame) LGame::Pause(zn::Ref<zn::SceneObject>(&Owner()), true, true);
}

void GamePlayCameraCtr::SetCameraFocus(zn::Vec3 focusPosition, float focusLastTime, bool smooth, float maxMoveSpeed,
                                       bool isPauseGame) {
    m_FocusObjectTransform = {};
    // A focus that arrived earlier must not keep this one from moving.
    FocusIsEnd = false;
    m_FocusObjectPosition = focusPosition;
    m_PositionChangeLastTime = focusLastTime;
    PositionState = CameraPositionChangeState::FocusObj;
    m_IsCameraFocusSmoothMoving = smooth;
    m_SmoothFocusRelativePos = zn::Vec3(0);
    m_MaxCameraMoveSpeed = maxMoveSpeed;
    if (isPauseGame) LGame::Pause(zn::Ref<zn::SceneObject>(&Owner()), true, true);
}

void GamePlayCameraCtr::CancelCameraFocus() {
    m_FocusObjectTransform = {};
    PositionState = CameraPositionChangeState::Follow;
}

void GamePlayCameraCtr::FocusStep(float dt) {
    if (PositionState != CameraPositionChangeState::FocusObj) return;
    zn::SceneObject* followed = m_FocusObjectTransform.Get();
    if (FocusIsEnd && !followed) return;
    if (followed) m_FocusObjectPosition = followed->Position();
    const zn::Vec3 goal = m_FocusObjectPosition + m_SmoothFocusRelativePos;
    if (!m_IsCameraFocusSmoothMoving) {
        Owner().SetPosition(goal);
        return;
    }
    const zn::Vec3 now = zn::MoveTowards(Owner().Position(), goal, m_MaxCameraMoveSpeed * dt);
    Owner().SetPosition(now);
    if (Same(now, goal)) FocusIsEnd = true;
}

void GamePlayCameraCtr::Play(const std::string& name) {
    zn::Animator* animator = GetComponent<zn::Animator>();
    if (!animator) return;
    try {
        animator->SetEnabled(true);
        animator->Play(name, 0.f);
        CurrentAnimatorStateName = name;
        IsAnimatorControl = true;
        PlayLazyCheckTime = 0.3f;
    } catch (const std::exception& e) {
        if (LGame::ShowLogInfo) zn::Log::Info("尝试播放{}的动画{}出错！{}", Owner().Name(), name, e.what());
    }
}

void GamePlayCameraCtr::CancelAnimatorPlay() {
    IsAnimatorControl = false;
    PlayLazyCheckTime = 0;
    CurrentAnimatorStateName.reset();
    if (zn::Animator* animator = GetComponent<zn::Animator>()) animator->SetEnabled(false);
    CancelAnimatorAngles();
}

void GamePlayCameraCtr::CancelAnimatorAngles() { Owner().SetLocalRotation(zn::Quat(1, 0, 0, 0)); }
