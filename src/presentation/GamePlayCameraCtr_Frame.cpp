/*
 * Runs the camera's work of each frame: the sound listener, the timers of focus and shake, the
 * shake itself and the look offset from the inputs. The timers are counted first because the steps
 * after them read the new values. The look offset moves nothing here; it is added the next time
 * the follow position is worked out. A stopped game, a gate change or an animation shot ends the
 * frame early and drops any shake.
 */
#include <algorithm>
#include <cmath>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "characters/CharCtr.h"
#include "engine/core/Time.h"
#include "presentation/GamePlayCameraCtr.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;
using Model::Logic::LGame;

namespace {

// Added once per frame, without scaling by the frame time.
constexpr float kLookStep = 0.1f;
// Looking up is slower than looking down.
constexpr float kLookUpStep = 0.02f;
constexpr float kLookLimit = 2.f;

bool Held(InputCode code) { return InputManager::HaveInput(code, KeyPressType::Press, true); }

// Back towards 0 by one step, landing exactly on it.
float StepBack(float v) {
    // The result is the change to add, not the new value: 0.25 goes to 0.15, then 0.05, and the
    // last step of -0.05 ends on 0.
    if (v > kLookStep) return -kLookStep;
    if (v < -kLookStep) return kLookStep;
    return -v;
}

// A step that would pass the limit is refused whole, not shortened: at 1.95 a step of 0.1 leaves
// 1.95.
float Bounded(float v, float step) { return std::fabs(v + step) > kLookLimit ? 0.f : step; }

}  // namespace

void GamePlayCameraCtr::OnFrame() {
    if (LGame::IsStop || Model::Logic::LMapStatus::InGateChange) {
        // The shake is dropped, not held for later, and the focus time does not run down in these
        // frames.
        ClearShake();
        return;
    }
    if (zn::SceneObject* listener = Model::Logic::LWeather::SoundListener.Get()) {
        const zn::Vec3 rig = Owner().Position();
        // The listener shares the rig's x and y but stays on the plane z 0.
        listener->SetPosition(zn::Vec3(rig.x, rig.y, 0));
    }
    const float dt = zn::Time::Delta();
    if (IsAnimatorControl) {
        PlayLazyCheckTime -= dt;
        ClearShake();
        return;
    }
    m_PositionChangeLastTime = std::max(-1.f, m_PositionChangeLastTime - dt);
    if (m_PositionChangeLastTime <= 0) {
        // Only the frame that ends a focus gives the pause back; later frames find the state at
        // Follow and send nothing.
        if (PositionState == CameraPositionChangeState::FocusObj)
            LGame::Resume(zn::Ref<zn::SceneObject>(&Owner()), true, false);
        PositionState = CameraPositionChangeState::Follow;
    }
    // Kept before the subtraction so that ShakeStep can see the end. With 0.01 left and a frame of
    // 0.02 the pair is 0.01 and -0.01; one frame later both are negative, so the end is handled
    // once.
    m_PreShakeChangeLastTime = m_ShakeChangeLastTime;
    m_ShakeChangeLastTime = std::max(-1.f, m_ShakeChangeLastTime - dt);
    IgnorePlayerYSpeedLastTime = std::max(0.f, IgnorePlayerYSpeedLastTime - dt);
    FocusStep(dt);
    ShakeStep();
    LookOffsetStep();
}

void GamePlayCameraCtr::SetCameraShake(float shakeTime, float shakeRange, float shakeOffsetY, float decay) {
    // A new request replaces the time and strength of a running shake. The shift already applied
    // stays in ShakeDeltaPos, and the next shake step takes it off.
    m_ShakeChangeLastTime = shakeTime;
    m_RawShakeChangeLastTime = shakeTime;
    m_CameraShakeRange = shakeRange;
    m_CameraShakeOffsetY = shakeOffsetY;
    m_ShakeLostParam = decay;
}

void GamePlayCameraCtr::CancelCameraShake() { ClearShake(); }

void GamePlayCameraCtr::ClearShake() {
    m_ShakeChangeLastTime = 0;
    m_RawShakeChangeLastTime = 0;
    m_CameraShakeRange = 0;
    m_CameraShakeOffsetY = 0;
    m_ShakeLostParam = 0;
}

void GamePlayCameraCtr::ShakeStep() {
    zn::SceneObject* target = m_TargetTransform.Get();
    if (!target) return;
    if (m_ShakeChangeLastTime <= 0) {
        // Only in the frame the shake ends; the follow steps bring the rig back.
        if (m_PreShakeChangeLastTime > 0) {
            ShakeDeltaPos = zn::Vec3(0);
            m_CameraShakeOffsetY = 0;
            CharCtr* ctr = target->GetComponent<CharCtr>();
            // Without state parameters she counts as facing forward, as in the follow position.
            const bool forward = ctr && (!ctr->GetCharStateParams() || ctr->GetCharStateParams()->IsCharForword);
            // The first swing of the next shake goes the way she faces: towards positive x when
            // facing forward.
            m_LastShakeForword = !forward;
        }
        return;
    }
    // The previous shift comes off before the new one goes on, or the shifts would pile up.
    Owner().SetPosition(Owner().Position() - ShakeDeltaPos);
    m_CameraShakeRange = m_LastShakeForword ? -std::fabs(m_CameraShakeRange) : std::fabs(m_CameraShakeRange);
    // With range 0.2, height 0.1 and decay 0.5, starting towards positive x, the shifts are (0.2,
    // 0.1), (-0.1, -0.05) and (0.05, 0.025).
    ShakeDeltaPos = zn::Vec3(m_CameraShakeRange, m_CameraShakeOffsetY, 0);
    Owner().SetPosition(Owner().Position() + ShakeDeltaPos);
    m_LastShakeForword = !m_LastShakeForword;
    m_CameraShakeRange *= m_ShakeLostParam;
    // The minus sign turns the vertical shift over each frame; the horizontal side is turned by
    // the flag instead.
    m_CameraShakeOffsetY *= -m_ShakeLostParam;
}

void GamePlayCameraCtr::LookOffsetStep() {
    float x;
    // Left wins when both sides are held, and down wins over up below.
    if (Held(InputCode::CameraLeft))
        x = -kLookStep;
    else if (Held(InputCode::CameraRight))
        x = kLookStep;
    else
        x = StepBack(CurrentCameraOffset.x);
    float y;
    if (Held(InputCode::CameraDown))
        y = -kLookStep;
    else if (Held(InputCode::CameraUp))
        y = kLookUpStep;
    else
        y = StepBack(CurrentCameraOffset.y);
    CurrentCameraOffset += zn::Vec3(Bounded(CurrentCameraOffset.x, x), Bounded(CurrentCameraOffset.y, y), 0);
}

void GamePlayCameraCtr::SetMiddleOffset(zn::Vec3 middleOffset) {
    // The resting x is always 0.25, whatever x is asked for.
    m_MiddleOffset = zn::Vec3(0.25f, middleOffset.y, middleOffset.z);
    // Must change together with the offset: FollowPosition writes this x back into m_MiddleOffset,
    // so an old value here would undo the call.
    OldOffsetX = 0.25f;
}

// Moves the rig once and leaves the follow offset alone, so while following the next steps draw it
// back.
void GamePlayCameraCtr::SetMiddleOffsetNow(zn::Vec3 middleOffset) { Owner().Translate(middleOffset); }
