#pragma once
// The state record of a character controller: the blackboard of the character's movement and animation. The
// controller, the player controller, NPC behaviour, the sensors, skills, statuses and level objects write its
// flags, counters and timers during the frame; the controller reads them in its frame update, status reactions
// and physics step, and after all per-frame work copies a fixed subset into the animation parameters. Times are
// seconds of the character's scaled time unless said otherwise; frames are rendered frames.
#include <array>
#include <string>

#include "Model/Entity/MoveType.h"
#include "characters/CharForceMoveState.h"
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class CharStatesParams {
public:
    // ---- Control, facing and ground movement ----
    int m_HandController = 1;   // 1 scripted (drama) control, 0 the character's own
    bool m_IsMoving = false;    // moves by itself (run or walk)
    bool m_IsWalk = false;      // walks instead of running; SetMoving never clears it
    bool IsCharForword = true;  // true: facing right (+x)
    float m_MoveSpeedAbs = 0;
    int m_RunTurn = 0;
    float m_ForwardTurnTime = 0;          // a pending delayed turn; applied when it runs out
    float m_ForbidChangeForwardTime = 0;  // no turning while above 0
    float GroundTiltAngle = 0;            // idle-pose selector; 360 after a walking stand-by
    bool PassRunStop = false;
    float StandbyState = 0;    // idle variant; 100, 200, 300, 400 and 700 are one-shot idles
    float InRunLastTime = 0;   // seconds in the state "Run", unscaled by the character's time scale
    bool m_IsDisable = false;  // own control disabled; derived each physics step from m_DisableLastTime
    float m_DisableLastTime = 0;
    CharForceMoveState MoveState;  // the forced move in progress
    int m_LockPosLastFream = 0;    // frames left of a skill's position lock
    int MoveBoxPrepare = 0;        // 1 while the player stands ready at a push box
    bool PushBox = false;
    bool PullBox = false;

    // ---- Jumping, air and walls ----
    bool m_InJumpping = false;
    float preJumppingFrame = 0;  // frame of the last SetJumping(true)
    int m_JumpTimes = 0;         // jumps since the last landing
    bool m_IsContinueJump = false;
    bool m_JumpFloatMoveTrun = false;  // air control handed back after a wall jump
    int m_FloatPara = 0;               // 1 airborne, 0 on the ground
    float m_FloatLastTime = 0;
    bool m_LandingTriggerState = false;
    bool m_LandingCharPart = false;  // the ground under the landing sensor is another character's body part
    float m_LastIgloreLandingTime = 0;
    bool m_IsEnterTimeStop = false;
    bool m_IsTouchWall = false;
    bool m_IsTouchChar = false;
    int m_TouchWallType = 0;  // 2 for a wall on layer 15, else 1
    bool m_WallJumpTriggerState = false;
    int m_JumpCrushWall = 0;
    bool m_IsJumpCrushWallTriggered = false;
    int m_JumpFromWall = 0;
    float m_BoundFloatLastTime = -1;  // a bounce float runs while above 0
    float m_BoundFloatTargetHeight = 0;

    // ---- Climbing and ledges ----
    bool m_IsHoldingEdge = false;
    float m_IgnoreHoldingEdgeTime = 0;
    float m_HoldEdgeLastTime = 0;
    int m_ClimbingPara = 0;  // 1 on a ladder facing right, 2 facing left
    int m_ClimbMovingPara = 0;
    std::array<bool, 2> m_ClimbTriggerState{false, false};  // the two climb sensors
    bool m_LastClimbCharForword = true;
    int m_ClimbEnd = 0;
    zn::Ref<zn::SceneObject> m_ClimbTrigger1TouchObj;
    bool m_InClimbing = false;
    bool m_CancelInClimbing = false;
    float m_ClimbingSpeed = 5;

    // ---- Skills ----
    bool m_InSkill = false;
    bool m_InSkillBreak = false;
    std::string m_SkillBreakName;
    std::string BreakSkillName;
    float BreakSkillFrame = 0;
    bool BreakSkillForward = false;
    float m_SkillNameSaveTime = 0;
    std::string m_PreSkillName;
    std::string m_CurrentDefendSkill;
    bool m_EndSkillStatus = false;
    bool JumpOneSkillChr = true;
    bool JumpOneSkill = false;
    bool m_StartInterupt = false;

    // ---- Death and special statuses ----
    int m_DeadHP = 0;
    bool m_IsDead = false;
    bool m_IsInDeadSkill = false;
    std::string m_DeadSkill;
    int m_DeadStatus = 0;
    bool m_IsValidHPInDeadSkill = false;
    bool m_IsExcuteSpecialDeadSkill = false;
    bool m_IsSlingCatch = false;
    bool m_IsSlingCatchDead = false;
    bool m_IsGravity = false;
    float m_GravityLastTime = 0;
    bool m_bSleepStatus = false;
    bool m_StopSleepTime = false;
    bool m_needFadeRecover = false;
    bool bLastFreamStop = false;
    bool bLastFreamFrozen = false;
    bool m_bLastFreamBound = false;
    bool m_bLastFreamFear = false;
    std::string StopAction = "StandBy";
    float StopTime = 0;
    float m_BlackTime = 0;
    bool m_CanBlack = true;
    std::string m_BlackStopAction = "StandBy";
    float m_BlackStopTime = 0;
    float m_BlackRecoverTime = 1;
    float m_InvisiableShaderTime = 0;
    bool m_HpRestore = false;
    float m_LastLifeAddInterval = 0.1f;

    // ---- Hit counters ----
    int m_NormalDisInjuredCount = 0;
    int m_FarDisInjuredCount = 0;
    int m_NearDisInjuredCount = 0;
    int m_SpecialDisInjuredCount = 0;
    float m_SpecialCountCoolingTime = 0;
    float m_SpecialCountCoolingDeltaTime = 0;
    float m_CurrentSpecialCountCoolingTime = 0;
    float m_CurrentSpecialCountCoolingDeltaTime = 0;
    int m_CurrentSpecialCount = 0;

    // ---- Illusions and pause ----
    float m_LaunchIllusionLastTime = 0;
    float m_IllusionLifeTime = 0;
    int m_LaunchIllusionFreamInterval = 0;
    bool TimeOut = false;            // frozen by a pause or a grab: the late step holds the animation
    bool TimeOutPlayStandBy = true;  // during that hold the stand-by state is forced

    // Moving while running or walking; walking also sets m_IsWalk.
    void SetMoving(Model::Entity::MoveType ismoving) {
        m_IsMoving = ismoving == Model::Entity::MoveType::Run || ismoving == Model::Entity::MoveType::Walk;
        if (ismoving == Model::Entity::MoveType::Walk) m_IsWalk = true;
    }
    // true stamps the frame; false clears the flag only 6 frames or more after the last true.
    void SetJumping(bool inJumpping);
    // Once a frame: the flag survives only when it is older than 10 frames.
    void UpdateJumping();

    // ---- The skill state now entered ----
    // The name of the last "CS" skill state entered; it becomes m_PreSkillName when the next one is entered.
    std::string m_CurSkillName;
};
