/*
 * Takes the rig away from following, either to look at a point or object for a time or to let an
 * animator shot move it. Each focus form fills the same fields through one helper; the frame code
 * then counts the time down and calls the focus step, which places the rig. The follow step stands
 * back while the state is FocusObj, and Play raises a flag that holds both follow and focus until
 * CancelAnimatorPlay lowers it.
 */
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

// What every form of focus starts with: a focus that arrived earlier must not keep this one from moving, and the
// game is paused with the rig as sender when asked.
void BeginFocus(GamePlayCameraCtr& cam, const zn::Ref<zn::SceneObject>& followed, zn::Vec3 position, float lastTime,
                zn::Vec3 relativeCameraPos, bool smooth, float maxMoveSpeed, bool pauseGame) {
    // Empty for the forms that look at a fixed place. This also drops an object followed by an
    // earlier focus, whose position would otherwise overwrite the new one in FocusStep.
    cam.m_FocusObjectTransform = followed;
    cam.FocusIsEnd = false;
    cam.m_FocusObjectPosition = position;
    cam.m_PositionChangeLastTime = lastTime;
    cam.PositionState = CameraPositionChangeState::FocusObj;
    cam.m_IsCameraFocusSmoothMoving = smooth;
    cam.m_SmoothFocusRelativePos = relativeCameraPos;
    cam.m_MaxCameraMoveSpeed = maxMoveSpeed;
    // The rig is the sender here and in both Resume calls that end a focus, so the pause and its
    // release name the same owner.
    if (pauseGame) LGame::Pause(zn::Ref<zn::SceneObject>(&cam.Owner()), true, true);
}

}  // namespace

void GamePlayCameraCtr::SetCameraFocus(const zn::Ref<zn::SceneObject>& focusObjectTransform, float focusLastTime,
                                       zn::Vec3 relativeCameraPos, bool smooth, float maxMoveSpeed) {
    zn::SceneObject* obj = focusObjectTransform.Get();
    if (!obj) return;
    BeginFocus(*this, focusObjectTransform, obj->Position(), focusLastTime, relativeCameraPos, smooth, maxMoveSpeed,
               true);
}

void GamePlayCameraCtr::SetCameraFocus(const zn::Ref<zn::SceneObject>& focusObject, float focusLastTime,
                                       zn::Vec3 relativeCameraPos, bool smooth, float maxMoveSpeed, bool isPauseGame) {
    zn::SceneObject* obj = focusObject.Get();
    if (!obj) return;
    BeginFocus(*this, {}, obj->Position(), focusLastTime, relativeCameraPos, smooth, maxMoveSpeed, isPauseGame);
}

void GamePlayCameraCtr::SetCameraFocus(zn::Vec3 focusPosition, float focusLastTime, bool smooth, float maxMoveSpeed,
                                       bool isPauseGame) {
    BeginFocus(*this, {}, focusPosition, focusLastTime, zn::Vec3(0), smooth, maxMoveSpeed, isPauseGame);
}

// A focus that held the game lets it go when it is cancelled, as when its time runs out: once back in its follow
// state the rig would never give back the pause it took. Another owner's pause is not touched.
void GamePlayCameraCtr::CancelCameraFocus() {
    // Read before the state is overwritten below; a cancel while already following must not send a
    // Resume.
    const bool wasFocusing = PositionState == CameraPositionChangeState::FocusObj;
    m_FocusObjectTransform = {};
    PositionState = CameraPositionChangeState::Follow;
    if (wasFocusing) LGame::Resume(zn::Ref<zn::SceneObject>(&Owner()), true, false);
}

void GamePlayCameraCtr::FocusStep(float dt) {
    if (PositionState != CameraPositionChangeState::FocusObj) return;
    zn::SceneObject* followed = m_FocusObjectTransform.Get();
    // A fixed goal that was reached needs no more work. A followed object may move on after the
    // arrival, so the rig keeps going after it.
    if (FocusIsEnd && !followed) return;
    // When the object is gone, the last position read stays as the goal.
    if (followed) m_FocusObjectPosition = followed->Position();
    const zn::Vec3 goal = m_FocusObjectPosition + m_SmoothFocusRelativePos;
    if (!m_IsCameraFocusSmoothMoving) {
        // Without gliding the rig is put on the goal again each frame, and FocusIsEnd stays false.
        Owner().SetPosition(goal);
        return;
    }
    // The speed is per second: 5 with a frame of 0.02 s allows a move of 0.1 in this frame.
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
        // Set only after the animator accepted the name. If it throws, the flag keeps its former
        // value and following is not blocked by a shot that never began.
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
    // Comes after the animator is switched off, and also runs when the rig has none.
    CancelAnimatorAngles();
}

void GamePlayCameraCtr::CancelAnimatorAngles() { Owner().SetLocalRotation(zn::Quat(1, 0, 0, 0)); }
