#pragma once
// The robot ball: a floating companion that follows the heroine, drifts around her while she stands still, turns
// with her and lights its lamp while she holds a torch status.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#define ZN_ROBOT_STATE_(X) X(TalkState, 1) X(LightState, 2) X(RunState, 3) X(AttackState, 4) X(SkillState, 5)
ZN_ENUM(RobotState, int, ZN_ROBOT_STATE_)

class RobotCtr : public zn::Component {
public:
    zn::Ref<zn::SceneObject> SelfObj;
    zn::Ref<zn::SceneObject> player;  // fetched again every frame
    float minRadius = 0;
    float maxRadius = 0;
    float middleRadius = 0;
    zn::Vec3 CurrentPosition{0};
    zn::Vec3 TargetPosition{0};  // (0, 0, 0): no target
    bool FastFollow = false;
    float defaultAcc = 0.2f;
    float currentAcc = 0;
    float Accelete = 0;
    bool player_forward = false;
    float DeltY = 1;
    float waitTime = 0;
    bool m_Forward = false;
    bool m_isRunState = false;
    bool m_isLightState = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    // The follow step.
    void OnFrame() override;
    void PlayMotion(RobotState state);
    void EndMotion();
    void FollowPlayerPosition();
    // Wandering near the heroine.
    void RandomPosition();
    void UpdateForward();
    void CheckStatus();
};
