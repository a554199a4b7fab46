#pragma once
// The gameplay camera on the gate's camera rig ("Main Camera" of the weather object). It keeps the heroine ahead
// of centre in the direction she faces, lets the player look around with the four camera inputs, stops at the
// camera blocks of the gate, can be taken over for a while to look at a point or an object, shakes, and can hand
// its motion to an authored animation shot. While a shot runs neither the follow step nor the frame's steps move
// the rig.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "presentation/CameraPositionChangeState.h"

class GamePlayCameraCtr : public zn::Component {
public:
    CameraPositionChangeState PositionState = CameraPositionChangeState::Follow;
    // Focus time left; never below -1.
    float m_PositionChangeLastTime = 0;
    // The followed character (the player).
    zn::Ref<zn::SceneObject> m_TargetTransform;
    // The camera stands (m_Distance / 1000)^2 from the target point; m_Angle / 180 is used as radians as it is.
    int m_Distance = 0;
    int m_Angle = 0;
    zn::Vec3 m_MiddleOffset{2.5f, 0, 0};
    float m_FollowTime = 0.2f;
    float m_FollowMinSpeed = 0.1f;
    zn::Vec3 m_CurrentMiddleOffset{2.5f, 0, 0};
    zn::Vec3 m_CurrentTargetPosition{0};
    float CameraSpeed = 0;
    zn::Ref<zn::Camera> MaxMapCamera;
    zn::Ref<zn::Camera> MinMapCamera;
    float m_CameraShakeRange = 0;
    float m_CameraShakeOffsetY = 0;
    zn::Vec3 ShakeDeltaPos{0};
    float m_ShakeLostParam = 0.5f;
    // Side of the next horizontal swing: true swings towards negative x.
    bool m_LastShakeForword = false;
    float m_SmoothY = 8;
    float m_SmoothX = 7;
    bool m_IsCameraFocusSmoothMoving = false;
    float m_MaxCameraMoveSpeed = 0;
    zn::Vec3 m_SmoothFocusRelativePos{0};
    zn::Vec3 m_FocusObjectPosition{0};
    zn::Ref<zn::SceneObject> m_FocusObjectTransform;
    // A gliding focus has arrived.
    bool FocusIsEnd = false;
    float m_ShakeChangeLastTime = 0;
    float m_RawShakeChangeLastTime = 0;
    float m_PreShakeChangeLastTime = 0;
    bool IsAnimatorControl = false;
    std::optional<std::string> CurrentAnimatorStateName;
    float PlayLazyCheckTime = 0;
    // The resting x of the middle offset: m_MiddleOffset x at creation, 0.25 after SetMiddleOffset.
    float OldOffsetX = 0;
    zn::Vec3 preTargetPosition{0};
    float IgnorePlayerYSpeedLastTime = 0;
    // The player's look offset from the camera inputs, each of x and y within +-2.
    zn::Vec3 CurrentCameraOffset{0};
    // The red overlay that the battle header shows while life is low.
    zn::Ref<zn::SceneObject> RedEffect;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = GamePlayCameraCtr;
        f("m_Distance", &T::m_Distance)("m_Angle", &T::m_Angle)("m_MiddleOffset", &T::m_MiddleOffset);
        f("m_FollowTime", &T::m_FollowTime)("m_FollowMinSpeed", &T::m_FollowMinSpeed);
        f("m_ShakeLostParam", &T::m_ShakeLostParam)("m_SmoothY", &T::m_SmoothY)("m_SmoothX", &T::m_SmoothX);
        f("MaxMapCamera", &T::MaxMapCamera)("MinMapCamera", &T::MinMapCamera)("RedEffect", &T::RedEffect);
    }

    // Snaps to the follow position once, then takes the resting x.
    void OnFirstFrame() override;
    // The follow step.
    void OnStep() override;
    void OnFrame() override;

    void SetCameraShake(float shakeTime, float shakeRange, float shakeOffsetY, float decay);
    void CancelCameraShake();
    // Follows the object at the relative position for the time; always pauses the game with the rig as sender.
    void SetCameraFocus(const zn::Ref<zn::SceneObject>& focusObjectTransform, float focusLastTime,
                        zn::Vec3 relativeCameraPos, bool smooth, float maxMoveSpeed);
    // Looks at where the object stands now, without following it.
    void SetCameraFocus(const zn::Ref<zn::SceneObject>& focusObject, float focusLastTime, zn::Vec3 relativeCameraPos,
                        bool smooth, float maxMoveSpeed, bool isPauseGame);
    // Looks at a point; like the other forms it starts with FocusIsEnd false.
    void SetCameraFocus(zn::Vec3 focusPosition, float focusLastTime, bool smooth, float maxMoveSpeed, bool isPauseGame);
    // Back to following, giving back the pause that the running focus took; the focus time stays as it is.
    void CancelCameraFocus();
    void Play(const std::string& name);
    void CancelAnimatorPlay();
    void CancelAnimatorAngles();
    // The x given is not used: the resting x becomes 0.25.
    void SetMiddleOffset(zn::Vec3 middleOffset);
    void SetMiddleOffsetNow(zn::Vec3 middleOffset);
    void SetIgnorePlayerYSpeedLastTime(float lastTime) { IgnorePlayerYSpeedLastTime = lastTime; }
    // Puts the rig at the follow position at once; used when a gate has finished loading.
    void CameraFollowStart();

    // Where following wants the rig; zero for no position. Reads the camera blocks in front of the candidate.
    zn::Vec3 FollowPosition();
    void FollowStep(bool snap, float dt);
    void FocusStep(float dt);
    void ShakeStep();
    void LookOffsetStep();
    void ClearShake();
};
