// The physics step: ground, air, ladder and box moves, regeneration, the body box and the controller's gravity.
#include <cmath>
#include <string>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharParts.h"
#include "characters/ClimbTriggerCtr.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/SensorSupport.h"
#include "characters/TouchWallTriggerCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "world/MoveBoxObj.h"
#include "world/SharedBattleCtr.h"

using Model::Entity::CharType;
using Model::Entity::ERole;
using Model::Entity::SpaceRange;
using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

namespace {

// A run or walk power of 461 moves one unit a second.
constexpr float kPowerPerUnit = 461;
// Ground rays: layers 0 and 13.
constexpr int kGroundMask = 8193;
// How far NothingAbove looks upward. The ladder top and the edge hold share this reach, so a
// change moves both.
constexpr float kUpProbeLength = 2.5f;
// Characters other than the player and bosses sweep their bodies above this speed.
constexpr float kContinuousSpeed = 3.5f;
// Downward acceleration, multiplied by the body's mass in UseGravity. The body's built-in gravity
// is switched off in OnStep, so this value replaces it.
constexpr float kGravity = -37;
// Box height in the low states, used while no temporary body height is running.
constexpr float kCrouchHeight = 0.8f;
// Bone path from the character's own object to the right hand. ForceSetClimbTarget returns without
// moving the character when the path finds nothing, so it has to match the skeleton's bone names
// exactly.
constexpr const char* kHandPath =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/"
    "Bip001 R Forearm/Bip001 R Hand";

// Reads as zero when there is no rigid body, so callers can use the components without a check.
zn::Vec3 VelocityOf(const CharCtr& c) {
    const zn::Rigidbody* rb = BodyOf(c);
    return rb ? rb->Velocity() : zn::Vec3(0);
}
bool Holds(const CharInstanceModel* holder, StatusFuncType kind) { return holder && holder->IsHaveCurrentStatus(kind); }
// The role row of a status holder, by the role id of its record.
std::shared_ptr<ERole> RoleRowOf(const CharInstanceModel* holder) {
    if (!holder || !holder->RoleStatus) return nullptr;
    return Model::Logic::LBase::Get<ERole>(holder->RoleStatus->RoleID);
}
// The result is 1 or -1, so dividing by it equals multiplying by it. The run and air speeds below
// rely on that.
float Side(bool facingRight) { return facingRight ? 1.f : -1.f; }
using zn::text::Contains;
// True when the state equals at least one of the listed hashes; an empty list gives false.
template <class... H>
bool IsOneOf(int state, H... hashes) {
    return ((state == hashes) || ...);
}
// Prefers the assigned body collider if that is a box, then looks for a box component. The result
// can still be null.
zn::BoxCollider* BodyBoxOf(const CharCtr& c) {
    if (auto* box = dynamic_cast<zn::BoxCollider*>(c.charCollider.Get())) return box;
    return c.GetComponent<zn::BoxCollider>();
}
bool NothingAbove(zn::Vec3 from) { return !zn::Physics::Raycast(from, {0, 1, 0}, kUpProbeLength, kGroundMask); }

// The floor is the value a finished timer rests at. With 0.01 left and a step of 0.02, a floor of
// -1 gives -0.01, while a floor of 0 gives 0.
float CountDown(float value, float dt, float floor) { return std::max(value - dt, floor); }

// The crouch box of the heroine's low states and of a temporary body height; the normal box otherwise.
void FitBodyBox(CharCtr& c, int state) {
    zn::BoxCollider* box = BodyBoxOf(c);
    if (!box) return;
    const CharStatesParams& s = *c.m_CharStatesParams;
    // The tag test covers the whole list, so a temporary body height has no effect on characters
    // without the Player tag.
    const bool crouch = c.Owner().CompareTag("Player") &&
                        (IsOneOf(state, ASNH::FloatKnockdownEnd, ASNH::BoundFloat, ASNH::CS_Squat_60021,
                                 ASNH::CS_Squat_60022, ASNH::CS_Zirireve_70011, ASNH::Getup) ||
                         (state == ASNH::StandBy && s.StandbyState == 1) || c.BoundingBoxChangeLastTime > 0);
    if (crouch) {
        // A running temporary height wins over the crouch height, even in a low state.
        const float height = c.BoundingBoxChangeLastTime > 0 ? c.BoundingBoxChangeHeight : kCrouchHeight;
        box->Size = {c.m_CharNormalColliderSize.x, height, c.m_CharNormalColliderSize.z};
        // Lowering the centre by half the lost height keeps the bottom of the box in place. A
        // normal height of 1.8 cut to 0.8 lowers the centre by 0.5, and the bottom stays 0.9 below
        // the normal centre.
        box->Center = c.m_CharNormalColliderCenter - zn::Vec3(0, (c.m_CharNormalColliderSize.y - height) * 0.5f, 0);
        return;
    }
    // The normal box is written again on each call, so a crouch needs no clean-up when it ends.
    // The wall sensor's centre is restored only on this path.
    box->Center = c.m_CharNormalColliderCenter;
    box->Size = c.m_CharNormalColliderSize;
    if (auto* wall = c.Owner().GetComponentInChildren<TouchWallTriggerCtr>(true))
        if (auto* wallBox = wall->GetComponent<zn::BoxCollider>()) wallBox->Center = c.m_CharTouchWallColliderCenter;
}

// Pushing and pulling a grabbed box; true when the box was driven in this step.
bool MoveBoxes(CharCtr& c, int state) {
    CharStatesParams& s = *c.m_CharStatesParams;
    const bool pushing = state == ASNH::PushBox;
    if (s.MoveBoxPrepare == 1 && (pushing || state == ASNH::PullBox)) {
        // Pushing goes the way the character faces and pulling goes the other way. Facing right
        // gives right for a push and left for a pull.
        const bool goesRight = s.IsCharForword == pushing;
        const float side = goesRight ? 1.f : -1.f;
        c.SetVelocity(side * c.GetMoveSpeed() * 0.15f / kPowerPerUnit, 0, 0);
        // Still counts as driven without a box, so OnStep's standing-still rule does not wipe the
        // velocity just set.
        if (!c.NearMoveBox) return true;
        zn::Rigidbody* boxBody = c.NearMoveBox->GetComponent<zn::Rigidbody>();
        if (pushing) {
            // The box copies the velocity given to the character above, so both advance together.
            if (boxBody) boxBody->SetVelocity(VelocityOf(c));
        } else if (std::abs(c.Owner().Position().x - c.CharPreXPosition) > 0.01f) {
            // The box is pulled only once the character has moved more than 0.01 from the last
            // recorded x. That x is updated only here, so several tiny moves add up until they
            // pass the limit; until then the box is held still.
            if (boxBody) boxBody->SetVelocity({side * c.GetWalkSpeed() / kPowerPerUnit, 0, 0});
            c.CharPreXPosition = c.Owner().Position().x;
        } else if (boxBody) {
            boxBody->SetVelocity({0, 0, 0});
        }
        // Comes after both the push and the pull because a reported collision has to override the
        // speed they gave the box.
        if (auto* moveBox = c.NearMoveBox->GetComponent<MoveBoxObj>())
            if (moveBox->CheckCollisionChar() && boxBody) boxBody->SetVelocity({0, 0, 0});
        return true;
    }
    if (state == ASNH::PushPara) c.SetVelocity(0, 0, 0);
    return false;
}

// The sign of m_ClimbMovingPara chooses up or down, and zero holds the character still on the
// ladder. The sideways speed is always zero here, which overrides a run set earlier in the step.
void MoveOnLadder(CharCtr& c, float ts) {
    const CharStatesParams& s = *c.m_CharStatesParams;
    if (s.m_ClimbingPara < 1) return;
    if (s.m_ClimbMovingPara > 0)
        c.SetVelocity(0, c.m_ClimbForce / ts, 0);
    else if (s.m_ClimbMovingPara < 0)
        c.SetVelocity(0, -c.m_ClimbForce / ts, 0);
    else
        c.SetVelocity(0, 0, 0);
}

// After a wall jump the air move stays locked for about a second while she faces away from the wall.
void AirMoveAfterWallJump(CharCtr& c, int state, const std::string& clip, float ts) {
    CharStatesParams& s = *c.m_CharStatesParams;
    const int frame = static_cast<int>(zn::Time::FrameCount());
    // Stamped again in each step of the wall jump, so the lock is counted from the last step spent
    // in that state.
    if (state == ASNH::JumpFromWall) c.jumpFrmWallEndFrameCount = frame;
    // Moves the stamp far enough back that the lock cannot hold after a landing: at frame 500 the
    // difference is 600, well above 59.
    if (s.m_FloatPara == 0) c.jumpFrmWallEndFrameCount = -100;

    // The lock needs all three conditions. Turning back to the side of the last climb lifts it
    // early, and once m_JumpFloatMoveTrun is set below, the lock stays off while that flag is set.
    const bool locked = s.IsCharForword != s.m_LastClimbCharForword && frame - c.jumpFrmWallEndFrameCount <= 59 &&
                        !s.m_JumpFloatMoveTrun;
    if (locked) return;
    s.m_JumpFloatMoveTrun = true;
    // When movement stops in the air, the sideways speed is cleared once, and only if this
    // function supplied it in the previous step. The fall speed is kept. The comparison has to
    // come before oldIsMoving is updated.
    if (c.oldIsMoving && !s.m_IsMoving && c.justIsLeftOrRightMove) c.SetVelocity(0, VelocityOf(c).y, 0);
    c.justIsLeftOrRightMove = false;
    c.oldIsMoving = s.m_IsMoving;
    if (s.m_IsMoving && s.m_FloatPara >= 1 && !s.m_InSkill && !s.m_IsDisable && s.m_ClimbingPara < 1 &&
        !IsOneOf(state, ASNH::ClimbEnd, ASNH::FloatKnockdown, ASNH::BoundFloat) &&
        (Contains(clip, "Jump") || state == ASNH::Float) && !s.m_LandingCharPart) {
        c.justIsLeftOrRightMove = true;
        // With a move speed of 922, facing left at time scale 1, this gives 922 / -461 = -2 units
        // a second. The vertical speed is left to the jump and gravity.
        c.SetVelocity(c.GetMoveSpeed() / (Side(s.IsCharForword) * kPowerPerUnit) / ts, VelocityOf(c).y, 0);
    }
}

}  // namespace

// Moves the body once per physics step. Later steps override the velocity that earlier ones set.
void CharCtr::OnStep() {
    if (LGame::IsStop || !LPlayerStatus::GetCurrentPlayer()) return;
    const zn::Ref<CharCtr> playerCtr = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (!playerCtr || !HolderOf(*playerCtr)) return;

    // Runs before the two exits below, so jump state is still updated for static characters and
    // for those held by the wait time.
    UpdateJump();
    if (!Owner().CompareTag("Player") && SharedBattleCtr::FixWaitTime > 0) return;
    if (IsStatic) return;

    CharStatesParams& s = *m_CharStatesParams;
    zn::Rigidbody* rigid = BodyOf(*this);
    // Turned off in each step because UseGravity applies its own force, which would otherwise add
    // to the engine's.
    if (rigid) rigid->UseGravity = false;
    const float ts = GetTimeScale();
    // A lower time scale makes the timers here run faster per step: at 0.5, a step of 0.02 counts
    // as 0.04.
    const float dt = zn::Time::Step() / ts;
    const bool isPlayerTag = Owner().CompareTag("Player");
    const int state = StateHashOf(*this);
    const std::string clip = GetCurrentPlayingAnimationClip();
    CharInstanceModel* holder = HolderOf(*this);

    // Forced-move timers. A horizontal move that runs out inside this step finishes its last fraction by hand.
    {
        CharForceMoveState& move = s.MoveState;
        const float oldX = move.MoveXTime;
        const float oldY = move.MoveYTime;
        move.MoveXTime = std::max(move.MoveXTime - dt, 0.f);
        move.MoveYTime = std::max(move.MoveYTime - dt, 0.f);
        // True only in the step where the timer reaches zero, so the closing move below happens
        // once.
        if (oldX > 0 && move.MoveXTime <= 0) {
            const zn::Vec3 v = VelocityOf(*this);
            zn::Vec3 p = Owner().Position();
            // Covers the distance that was left: 0.01 seconds at 4 units a second adds 0.04. The
            // horizontal speed is then cleared, or the physics would carry the body past that
            // point.
            p.x += oldX * v.x;
            Owner().SetPosition(p);
            SetVelocity(0, VelocityOf(*this).y, VelocityOf(*this).z);
            // In a skill, gravity comes back only when no other forced move is still running.
            if (!move.HaveMoveState() && s.m_InSkill) IsUseGravity = true;
        }
        // A vertical move just stops; unlike the horizontal one, its remaining fraction is not
        // added to the position.
        if (oldY > 0 && move.MoveYTime <= 0) {
            const zn::Vec3 v = VelocityOf(*this);
            SetVelocity(v.x, 0, v.z);
            if (!move.HaveMoveState() && s.m_InSkill) IsUseGravity = true;
        }
    }

    s.m_BoundFloatLastTime = CountDown(s.m_BoundFloatLastTime, dt, -1);
    s.m_ForbidChangeForwardTime = CountDown(s.m_ForbidChangeForwardTime, dt, -1);
    s.m_HoldEdgeLastTime = CountDown(s.m_HoldEdgeLastTime, dt, -1);
    s.m_DisableLastTime = CountDown(s.m_DisableLastTime, dt, 0);
    // Derived again in each step, so a character is disabled by setting m_DisableLastTime, not
    // this flag. UpdateStatus does so with short times that it keeps renewing.
    s.m_IsDisable = s.m_DisableLastTime > 0;

    // Energy and life come back with the physics rate.
    if (holder && holder->RoleStatus) {
        Model::InstanceModel::IMRole& role = *holder->RoleStatus;
        const std::shared_ptr<Model::InstanceModel::IMRoleAttribute> attr = role.FightAttribute;
        const bool transforming = Holds(holder, StatusFuncType::ERChangeIntoLR);
        // Energy is added per physics step without using dt, so its rate follows the step rate. It
        // needs at least 1 HP and pauses during the transformation.
        if (attr && role.CurHP >= 1 && state != ASNH::CS_Zirireve_10091 && !transforming) {
            role.CurMP += attr->EnergyRevertSpeed;
            if (static_cast<float>(role.CurMP) > static_cast<float>(attr->EnergyLimit)) role.CurMP = attr->EnergyLimit;
            if (role.CurMP < 0) role.CurMP = 0;
        }
        // Life comes in portions, one each time the interval has run out. During the
        // transformation each portion is 15 larger, while energy gets nothing.
        if (attr && s.m_LastLifeAddInterval <= 0 && role.CurHP >= 1) {
            const double add = transforming ? attr->LifeRevertSpeed + 15 : attr->LifeRevertSpeed;
            role.AddCurHP(zn::ToInt(add), OwnerRef());
            s.m_LastLifeAddInterval = Model::Logic::LConfig::LifeRecoverDeltaTime;
        }
    }

    // Ladders: both sensors on one snaps the character beside it; only the lower one left means the top.
    if (!s.m_InSkill && s.m_ClimbTriggerState[0] && s.m_ClimbTriggerState[1]) {
        if (CurrentLadder) {
            const zn::SceneObject& ladder = *CurrentLadder;
            const zn::BoxCollider* box = BodyBoxOf(*this);
            const float width = box ? box->WorldHalfSize().x * 2 : 0.f;
            zn::Vec3 p = Owner().Position();
            const float lx = ladder.Position().x;
            const float half = ladder.LocalScale().x * 0.5f;
            // Snaps only when the character faces the ladder and the ladder lies on that side, so
            // nobody is pulled backwards through it.
            if (s.IsCharForword && lx > p.x) {
                // Puts the body's edge against the ladder's edge: a ladder at 10 with scale 1 and
                // a body 0.8 wide give 10 - 0.5 - 0.4 = 9.1.
                p.x = lx - half - width * 0.5f;
                Owner().SetPosition(p);
            } else if (!s.IsCharForword && lx < p.x) {
                p.x = lx + half + width * 0.5f;
                Owner().SetPosition(p);
            }
        }
        // 1 means climbing while facing right and 2 while facing left. Other checks only ask
        // whether the value is at least 1.
        s.m_ClimbingPara = s.IsCharForword ? 1 : 2;
        s.m_ClimbEnd = 0;
    } else if (!s.m_InSkill && !s.m_ClimbTriggerState[0] && s.m_ClimbTriggerState[1]) {
        // With something overhead, the climb values stay as they were, so the character remains on
        // the ladder instead of ending the climb.
        if (NothingAbove(Owner().Position())) {
            s.m_ClimbingPara = 0;
            s.m_ClimbMovingPara = 0;
            s.m_ClimbEnd = 1;
        }
    } else {
        // Also reached whenever a skill is running, so using a skill drops the climb even while
        // both sensors touch the ladder.
        s.m_ClimbingPara = 0;
        s.m_ClimbMovingPara = 0;
        s.m_ClimbEnd = 0;
    }

    // Edges: hang under the held edge until something above is in the way.
    if (s.m_IsHoldingEdge && s.m_ClimbingPara == 0 && state != ASNH::ClimbEnd) {
        // Repeated in each step of the hold, so the hand stays on the edge even if the edge object
        // moves.
        ForceSetClimbTarget();
        zn::Vec3 from = Owner().Position();
        // The upward check starts half a unit behind the character, away from the wall, so that it
        // does not look up from directly beside the held edge.
        from.x -= Side(s.IsCharForword) * 0.5f;
        // Something above ends the hold; the grab switched the landing sensor off, so she gets it back here.
        if (!NothingAbove(from)) {
            s.m_IsHoldingEdge = false;
            sensors::SwitchOnLandingSensor(*this);
        }
    }

    // Gravity switch.
    if (!s.m_InSkill) {
        if (s.m_ClimbingPara >= 1 || s.m_IsHoldingEdge) {
            IsUseGravity = false;
            if (s.m_IsHoldingEdge) SetVelocity(0, 0, 0);
        } else {
            // Gravity stays off while the bound-float timer runs or while m_IsGravity is set;
            // despite its name, that flag suppresses gravity here.
            IsUseGravity = !(s.m_BoundFloatLastTime > 0 || s.m_IsGravity);
        }
    } else if (s.m_FloatPara >= 1 && !s.MoveState.HaveMoveState() && !CanAddForce) {
        // Other cases inside a skill leave the switch alone, so a skill keeps the gravity setting
        // it already had.
        IsUseGravity = true;
    }

    FitBodyBox(*this, state);

    // Stays false when the block below is skipped for a skill on the ground.
    bool boxDriven = false;
    if (!(s.m_InSkill && s.m_FloatPara < 1)) {
        const float speed = s.m_IsWalk ? GetWalkSpeed() : GetMoveSpeed();
        float runX = speed / (Side(s.IsCharForword) * kPowerPerUnit);
        // Only the tagged player's run is divided by the time scale: at 0.5, a run of 2 units a
        // second is set as 4.
        if (isPlayerTag) runX /= ts;

        const bool groundState = IsOneOf(state, ASNH::Run, ASNH::Walk, ASNH::StandBy, ASNH::Climbing, ASNH::RunStop,
                                         ASNH::Landing2, ASNH::Sprint);
        const bool blockedState =
            IsOneOf(state, ASNH::RunTurn, ASNH::ClimbEnd, ASNH::Jump3, ASNH::FloatKnockdown, ASNH::Knockdown,
                    ASNH::Getup, ASNH::Born, ASNH::PushPara, ASNH::Landing1, ASNH::BoundFloat);
        // Matches parts of clip names, so numbered variants are covered as well. Renaming a clip
        // can therefore change who may run.
        const bool blockedClip = Contains(clip, "Knockback") || Contains(clip, "Knockdown") ||
                                 Contains(clip, "Interupt") || Contains(clip, "JumpCrushWall") ||
                                 Contains(clip, "JumpFromWall");
        const bool groundMove = s.m_IsMoving && groundState && !blockedState && !blockedClip && !s.m_IsDisable &&
                                !s.TimeOut && !InNPCStandByState && !isPlayRurnTurn();
        if (groundMove) {
            const zn::Vec3 v = VelocityOf(*this);
            SetVelocity(runX, v.y, v.z);
        } else if (s.m_IsMoving && s.m_FloatPara >= 1 && EnableOperatingMove && !s.MoveState.HaveMoveState()) {
            const zn::Vec3 v = VelocityOf(*this);
            SetVelocity(runX, v.y, v.z);
        }
        // These three come after the run because each may replace the velocity it set. The result
        // of the first also keeps the standing-still rule below from stopping a box move.
        boxDriven = MoveBoxes(*this, state);
        MoveOnLadder(*this, ts);
        AirMoveAfterWallJump(*this, state, clip, ts);
    }

    const bool onGround = s.m_FloatPara < 1;
    // Someone standing on the ground without a move, skill or box gets no speed and no gravity, so
    // they neither slide nor sink.
    if (!s.MoveState.HaveMoveState() && !s.m_IsMoving && onGround && !s.m_InSkill && !s.m_IsDisable &&
        s.m_LastIgloreLandingTime < 0 && !boxDriven && s.m_ClimbingPara < 1) {
        SetVelocity(0, 0, 0);
        IsUseGravity = false;
    }
    if (clip == "Getup" || (clip == "Knockdown" && onGround)) {
        SetVelocity(0, 0, 0);
        IsUseGravity = false;
    }
    if (onGround) {
        if (s.m_InSkill && !s.MoveState.HaveMoveState() && s.m_LastIgloreLandingTime < 0) {
            SetVelocity(0, 0, 0);
            IsUseGravity = false;
        } else if (state == ASNH::FloatKnockdownEnd) {
            SetVelocity(0, 0, 0);
        }
    }
    // UpdateStatus sets these flags for paralysis, freezing and sleep. The check follows the
    // normal moves so that it overrides their velocity and gravity choice.
    if (s.bLastFreamStop || s.bLastFreamFrozen || s.m_bSleepStatus) {
        SetVelocity(0, 0, 0);
        IsUseGravity = false;
    }

    // At a wall, a forced move with a positive distance loses its horizontal speed and ForceMove
    // is skipped. A move with a negative distance still runs.
    if (m_IsTouchWallCancelMove && s.MoveState.HaveMoveXState() && s.MoveState.MoveXDistance > 0) {
        const zn::Vec3 v = VelocityOf(*this);
        SetVelocity(0, v.y, v.z);
    } else {
        ForceMove();
    }

    // A sleeper in the air drops like a stone.
    if (s.m_bSleepStatus && s.m_FloatPara >= 1) {
        if (rigid) rigid->AddForce({0, -20000, 0}, zn::ForceMode::Force);
        // The status check above has just switched gravity off for sleepers, so it has to be
        // switched on again here.
        IsUseGravity = true;
    }

    // Must follow the lines that decide IsUseGravity; called earlier, it would act on the previous
    // step's choice.
    UseGravity();

    if (StateHashOf(*this) == ASNH::RunTurn02) SetVelocity(0, 0, 0);
    // The climb onto a ledge: nothing in the clips lifts the body, so the step does.
    if (s.m_InClimbing) SetVelocity(Side(s.IsCharForword) * 2, s.m_ClimbingSpeed, 0);

    // Fast bodies could pass through thin colliders between two steps, so they get continuous
    // detection. At 3.5 or below on both axes it is switched off again. The current player and
    // bosses keep their own setting.
    if (rigid && OwnerRef() != LPlayerStatus::GetCurrentPlayer() &&
        !(roleEntity && roleEntity->Type == CharType::Boss)) {
        const zn::Vec3 v = rigid->Velocity();
        rigid->ContinuousDetection = std::abs(v.x) > kContinuousSpeed || std::abs(v.y) > kContinuousSpeed;
    }
}

// Adds the fall force and then limits the speed. Characters whose role row is missing or whose
// range is not the ground get no gravity at all.
void CharCtr::UseGravity() {
    if (!IsUseGravity || InAdsorptionWall) return;
    const std::shared_ptr<ERole> row = RoleRowOf(HolderOf(*this));
    if (!row || row->ActivityRange != SpaceRange::Ground) return;
    zn::Rigidbody* rigid = BodyOf(*this);
    if (!rigid) return;

    CharStatesParams& s = *m_CharStatesParams;
    const float ts = GetTimeScale();
    // The limits are compared unscaled until m_IsEnterTimeStop is set, and scaled afterwards. At
    // time scale 0.5, a limit L is written as 2L and later compared with 2L, so the scaling is not
    // applied twice.
    const float k = s.m_IsEnterTimeStop ? ts : 1.f;
    const float f = ts < 1 ? 0.45f : 1.f;
    // A mass of 2 gives -74 at time scale 1. At 0.5 it gives -74 / (0.45 * 0.5), about -329, so
    // the force grows faster than the time scale shrinks.
    float force = rigid->Mass * kGravity / (f * ts);
    const int state = StateHashOf(*this);
    if (state == ASNH::JumpCrushWall) force *= 0.4f;
    rigid->AddForce({0, force, 0}, zn::ForceMode::Force);

    zn::Vec3 v = rigid->Velocity();
    if (v.y > MaxDropSpeed / k) {
        if (ts < 1) s.m_IsEnterTimeStop = true;
        SetVelocity(v.x, MaxDropSpeed / ts, v.z);
    }
    v = rigid->Velocity();
    if (state == ASNH::Float && v.y < MaxGravitySpeed / k) SetVelocity(v.x, MaxGravitySpeed / ts, v.z);
    v = rigid->Velocity();
    // Rescales the second jump's velocity a single time. Setting the flag prevents the division
    // from repeating, which would multiply the speed in each step.
    if (s.m_JumpTimes == 2 && !s.m_IsEnterTimeStop && v != zn::Vec3(0)) {
        SetVelocity(v / ts);
        s.m_IsEnterTimeStop = true;
    }
}

void CharCtr::SetVelocity(zn::Vec3 v) {
    if (zn::Rigidbody* rigid = BodyOf(*this)) rigid->SetVelocity(v);
}

// MoveSpeed is a bonus on top of the base power: 0.2 on 461 gives 553.2. Without a role record or
// attributes, the bare power is returned.
float CharCtr::GetMoveSpeed() {
    const CharInstanceModel* holder = HolderOf(*this);
    if (!holder || !holder->RoleStatus || !holder->RoleStatus->FightAttribute) return m_MovePower;
    double speed = (holder->RoleStatus->FightAttribute->MoveSpeed + 1) * static_cast<double>(m_MovePower);
    if (IsCrashToNpc && CrashToNpcObj) {
        const std::shared_ptr<ERole> other = RoleRowOf(CrashToNpcObj->GetComponent<CharInstanceModel>());
        // Running into a character whose main body can be hit cuts the speed to 40 percent.
        if (other && other->MainBodyCanBeHit) speed *= 0.4;
    }
    return static_cast<float>(speed);
}

// A walk power of zero means a quarter of the move speed, including the slowdown from running into
// someone. A walk power of its own does not get that slowdown.
float CharCtr::GetWalkSpeed() {
    if (m_WalkPower == 0) return GetMoveSpeed() * 0.25f;
    const CharInstanceModel* holder = HolderOf(*this);
    if (!holder || !holder->RoleStatus || !holder->RoleStatus->FightAttribute) return m_WalkPower;
    return static_cast<float>((holder->RoleStatus->FightAttribute->MoveSpeed + 1) * static_cast<double>(m_WalkPower));
}

float CharCtr::GetPushPullSpeed() { return GetMoveSpeed() * 0.15f; }

void CharCtr::ForceSetClimbTarget() {
    const CharStatesParams& s = *m_CharStatesParams;
    if (!s.m_ClimbTrigger1TouchObj) return;
    const zn::SceneObject* hand = Owner().FindChild(kHandPath);
    if (!hand) return;
    const zn::SceneObject& edge = *s.m_ClimbTrigger1TouchObj;
    const zn::Vec3 p = Owner().Position();
    const zn::Vec3 h = hand->Position();
    const zn::Vec3 e = edge.Position();
    const zn::Vec3 scale = edge.LocalScale();
    const float side = Side(s.IsCharForword);
    // Shifts the body by the gap between the hand and the near corner of the edge. Facing right
    // with the body at 0, the hand at 0.3 and an edge at 5 with scale 2, x becomes 0 + 4 - 0.3 -
    // 0.04 = 3.66, which leaves the hand 0.04 short of the corner at 4.
    const float x = p.x + (e.x + scale.x * (-0.5f * side)) - h.x + (-0.04f * side);
    // Works the same way against the top of the edge and leaves the hand 0.1 below it.
    const float y = p.y + (e.y + scale.y * 0.5f) - h.y - 0.1f;
    Owner().SetPosition({x, y, p.z});
}

// The body becomes kinematic so that forces and contacts cannot disturb the climb, until
// ClimbEndEnd undoes it. An exception part way keeps the steps already done, including
// ClimbEndState.
void CharCtr::ClimbEndBegin() {
    try {
        ClimbEndState = 1;
        zn::Deref(BodyOf(*this), "rigid body").IsKinematic = true;
        zn::Deref(sensors::LandingSensorOf(*this), "landing sensor").SetEnabled(false);
        Owner().SetPosition(zn::Deref(Owner().FindChild("ClimbTarget"), "ClimbTarget").Position());
    } catch (const std::exception&) {
        if (LGame::ShowLogInfo) zn::Log::Info("ClimbEnd move to dummy point faild!");
    }
}

// The climb values are cleared before the parts that can fail, so an exception still leaves the
// character off the ladder and the edge.
void CharCtr::ClimbEndEnd() {
    try {
        ClimbEndState = 0;
        CharStatesParams& s = *m_CharStatesParams;
        s.m_ClimbEnd = 0;
        s.m_ClimbingPara = 0;
        s.m_IsHoldingEdge = false;
        // Half a second in which the edge just climbed is not to be grabbed again.
        s.m_IgnoreHoldingEdgeTime = 0.5f;
        s.m_ClimbTrigger1TouchObj = nullptr;
        s.m_HoldEdgeLastTime = 0.1f;
        zn::Deref(BodyOf(*this), "rigid body").IsKinematic = false;
        zn::Deref(sensors::LandingSensorOf(*this), "landing sensor").SetEnabled(true);
        for (ClimbTriggerCtr* sensor : Owner().GetComponentsInChildren<ClimbTriggerCtr>(true)) sensor->TriggerExit();
    } catch (const std::exception&) {
        if (LGame::ShowLogInfo) zn::Log::Info("ClimbEnd move to dummy point faild!");
    }
}

// Attaches the character to the platform's parent so that it is carried along. Null or an object
// on another layer returns it to OldParent. Parents are compared first, so repeated calls do not
// attach it again.
void CharCtr::SetTouchPlatform(const ObjRef& platform) {
    constexpr int kPlatformLayer = 22;
    if (platform && platform->Layer() == kPlatformLayer) {
        zn::SceneObject* carrier = platform->Parent();
        if (Owner().Parent() != carrier) Owner().SetParent(carrier);
        return;
    }
    zn::SceneObject* old = OldParent.Get();
    if (Owner().Parent() != old) Owner().SetParent(old);
}

void CharCtr::CheckGroundTiltAngle() {}
