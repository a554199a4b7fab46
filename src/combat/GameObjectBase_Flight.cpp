// The missile's flight: ageing, moving and events each frame; pushes, homing and turning each physics step.
#include <cmath>

#include "Model/Entity/MissileRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/GameObjectBase_Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "npc/CharPartCtr.h"
#include "world/SharedBattleCtr.h"

using Model::Entity::MoveWay;
using Model::Logic::LGame;
using namespace missile_geometry;

namespace {

// Frame events are counted at 60 per second of missile age, whatever the rendering rate: an age of
// 0.5 s stands at frame 30.
constexpr float kFrame = 1.f / 60.f;
constexpr float kArrived = 0.00001f;
constexpr float kReachedCaster = 0.05f;
// Degrees per call of Turn, not per second.
constexpr float kTurnStep = 5;
// How far the aim point may move, and how many rendered frames may pass, before a homing missile aims again.
constexpr float kReaimDistance = 0.5f;
// A homing missile that climbs toward its target does so at this many times its horizontal speed.
constexpr float kClimbFactor = 3;

// Counting frames of a summed float age would lose a frame now and then to rounding.
int FramesIn(float seconds) { return static_cast<int>(std::floor(seconds / kFrame + 1e-3f)); }

}  // namespace

// ---- Each frame ----

void GameObjectBase::OnFrame() {
    // The order matters: timers go first, so that the age is current for the end-of-life test, the
    // boomerang's turn and the events; moving comes before the events, so that they act from this
    // frame's position.
    if (LGame::IsStop || HasEnded()) return;
    CountDownPause();
    if (IsNearPlayerX) currentNearPlayerXTime = std::max(currentNearPlayerXTime - zn::Time::Delta(), -1.f);
    if (!MissileObj) return;
    // A missile whose life runs out still runs the events of the frames it reached, then ends there.
    if (AgeRunsOut()) {
        RunDueFrameEvents();
        DestroySelf();
        return;
    }
    TurnBoomerang();
    if (MissileObj->MoveWay == MoveWay::Follow && FollowTarget && FollowTarget->ActiveInHierarchy()) Aim(false, false);
    Move();
    // A returning boomerang can end itself inside Move and must then run no more events.
    if (HasEnded()) return;
    RunDueFrameEvents();
    if (HasEnded()) return;
    CarryGravityParent();
}

// While a pause lasts the age stands still, so life, frame events and the return delay wait with
// it. The frame in which the pause runs out adds no age either.
void GameObjectBase::CountDownPause() {
    const float dt = zn::Time::Delta();
    if (PauseMoveTime > 0) {
        PauseMoveTime = std::max(PauseMoveTime - dt, -1.f);
        // An outbound boomerang leaves its pause at half life: with TotalLifeTime 2 the age
        // becomes exactly 1. TurnBoomerang needs more than half, so the turn comes a frame later,
        // and the return delay starts afresh here. Events of the frames jumped over still run, in
        // order, through RunDueFrameEvents.
        if (PauseMoveTime <= 0 && MissileObj && MissileObj->IsBoomerang && MoveForward != -1) {
            CurrentLifeTime = TotalLifeTime / 2;
            MoveBackDelayTime = MissileObj->MoveBackDelayTime;
        }
        return;
    }
    CurrentLifeTime += dt;
    MoveBackDelayTime = std::max(MoveBackDelayTime - dt, -1.f);
}

bool GameObjectBase::AgeRunsOut() const {
    // With TotalLifeTime 2, a delay of 0.5 and no extra time, the end comes in the first frame
    // whose age passes 2.5. The delay added is the record's fixed value, not the running countdown
    // of the same name.
    return MissileObj->HasLifeLimit() &&
           CurrentLifeTime > TotalLifeTime + MissileObj->MoveBackDelayTime + ExtraLifeTime;
}

// Repeats in every frame past half life, so the facing changes if the caster crosses to the other
// side. A missing caster counts as being on the left.
void GameObjectBase::TurnBoomerang() {
    if (!MissileObj->IsBoomerang || CurrentLifeTime <= TotalLifeTime / 2) return;
    MoveForward = -1;
    const bool casterRight = SkillCaster && SkillCaster->Position().x > Owner().Position().x;
    Owner().SetLocalEuler(casterRight ? zn::Vec3(0) : zn::Vec3(0, 180, 0));
}

// Catches up after a slow frame: if frame 3 was the last one run and the age is now 0.1 s, frames
// 4, 5 and 6 run in order. The counter advances before the events, and HasEnded is asked again
// each time because an event may end the missile.
void GameObjectBase::RunDueFrameEvents() {
    const int reached = FramesIn(CurrentLifeTime);
    while (LastFrameExcuted < reached && !HasEnded()) {
        ++LastFrameExcuted;
        ExcuteFrameEvents(LastFrameExcuted);
    }
}

// A gravity field riding on the missile is its parent, and goes where the missile goes.
void GameObjectBase::CarryGravityParent() {
    // The field is recognised only by "_Gravity" in its name; a parent named otherwise stays where
    // it is.
    zn::SceneObject* parent = Owner().Parent();
    if (parent && parent->Name().find("_Gravity") != std::string::npos) parent->SetPosition(Owner().Position());
}

void GameObjectBase::Move() {
    // Parabola and Follow fall to the default because OnStep drives them through the rigid body.
    switch (MissileObj->MoveWay) {
        case MoveWay::Line:
            if (IsNearPlayerX)
                MoveLineNearPlayer();
            else
                MoveLine();
            return;
        case MoveWay::GroundRoll:
            if (auto* body = Owner().GetComponent<zn::Rigidbody>()) {
                const zn::Vec3 v = body->Velocity();
                // Only x is imposed; y and z keep what gravity and the push F have given them.
                body->SetVelocity(zn::Vec3(StartForward ? rollSpeed_ : -rollSpeed_, v.y, v.z));
            }
            return;
        case MoveWay::BrokenLine:
            return MoveBrokenLine();
        default:
            return;
    }
}

void GameObjectBase::MoveLineNearPlayer() {
    const auto player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    // Only x is compared, but the move below goes toward the player on all axes.
    if (!player || currentNearPlayerXTime <= 0 || Owner().Position().x == player->Position().x) return;
    const float step = static_cast<float>(MissileObj->MoveSpeed) * zn::Time::Delta();
    Owner().SetPosition(zn::MoveTowards(Owner().Position(), player->Position(), step));
}

zn::Vec3 GameObjectBase::LineOffset() {
    if (!lineOffsetMade_) {
        lineOffset_ = MissileObj->ReadLineOffset();
        lineOffsetMade_ = true;
    }
    zn::Vec3 offset = lineOffset_;
    if (offset == zn::Vec3(0)) {
        // Without an offset in the record, the aim comes from BirthAngle: 90 points straight up at
        // kLineAimDistance, 0 points ahead and is mirrored when StartForward is false. It is made
        // once; a zero vector means not made yet.
        if (lineNewTargetPosition == zn::Vec3(0)) {
            const float a = BirthAngle * zn::kDeg2Rad;
            const float reach = Model::Entity::EGameObject::kLineAimDistance;
            lineNewTargetPosition = zn::Vec3(std::cos(a) * reach, std::sin(a) * reach, 0);
            if (!StartForward) lineNewTargetPosition.x = -lineNewTargetPosition.x;
        }
        return lineNewTargetPosition;
    }
    if (!StartForward) offset.x = -offset.x;
    return offset;
}

void GameObjectBase::MoveLine() {
    if (!SkillCaster) {
        if (LGame::ShowLogInfo) zn::Log::Info("直线运动的目标位置，是相对技能施放者的，缺少技能施放者！");
        return;
    }
    const zn::Vec3 offset = LineOffset();
    const float step = static_cast<float>(MissileObj->MoveSpeed) * zn::Time::Delta();
    // A boomerang stands still while paused or while its return delay runs, and flies home only
    // after both. Outbound and unpaused, it takes the plain line at the end of this method.
    if (MissileObj->IsBoomerang && (MoveForward == -1 || PauseMoveTime > 0)) {
        if (MoveForward != -1 || MoveBackDelayTime > 0 || PauseMoveTime > 0) return;
        // Read afresh each frame, so the missile comes back to a caster who has moved.
        const zn::Vec3 home = AreaDetectionCtr::GetColliderMiddle(SkillCaster);
        Owner().SetPosition(zn::MoveTowards(Owner().Position(), home, step));
        if (glm::distance(Owner().Position(), home) < kReachedCaster) DestroySelf();
        return;
    }
    Owner().SetPosition(zn::MoveTowards(Owner().Position(), StartPosition + offset, step));
}

void GameObjectBase::MoveBrokenLine() {
    // Each break point is an offset from the end of the leg before, since StartPosition moves on
    // at each arrival. From (1,1), the points (3,0) and (0,2) lead to (4,1) and then (4,3); with
    // StartForward false, to (-2,1) and then (-2,3).
    if (BreakPointIndex < static_cast<int>(BreakPointList.size())) {
        zn::Vec3 p = BreakPointList[static_cast<size_t>(BreakPointIndex)];
        if (!StartForward) p.x = -p.x;
        const zn::Vec3 end = StartPosition + p;
        const float step = static_cast<float>(MissileObj->MoveSpeed) * zn::Time::Delta();
        Owner().SetPosition(zn::MoveTowards(Owner().Position(), end, step));
        if (glm::distance(Owner().Position(), end) < kArrived) {
            OldAngle = Owner().Euler().z;
            StartPosition = Owner().Position();
            ++BreakPointIndex;
        }
    }
    Turn();
}

// ---- Each physics step ----

void GameObjectBase::OnStep() {
    if (LGame::IsStop || HasEnded() || !MissileObj) return;
    auto* body = Owner().GetComponent<zn::Rigidbody>();
    if (!body) return;
    // This wait holds back the physics step alone, for missiles without a caster tagged Player;
    // OnFrame goes on ageing and moving them.
    if ((!SkillCaster || !SkillCaster->CompareTag("Player")) && SharedBattleCtr::FixWaitTime > 0) return;
    switch (MissileObj->MoveWay) {
        case MoveWay::Parabola:
            body->AddForce(zn::Vec3(0, F, 0));
            break;
        case MoveWay::Follow:
            if (!StepFollow()) return;
            break;
        case MoveWay::GroundRoll:
            StepGroundRoll();
            if (HasEnded()) return;
            break;
        default:
            break;
    }
    Turn();
}

bool GameObjectBase::StepFollow() {
    auto& body = *Owner().GetComponent<zn::Rigidbody>();
    if (PauseMoveTime > 0) {
        // Besides holding the missile, the zero velocity is what makes the first step after the
        // pause aim again below.
        body.SetVelocity(zn::Vec3(0));
        return false;
    }
    if (FollowTarget && FollowTarget->ActiveInHierarchy()) {
        if (body.Velocity() == zn::Vec3(0)) Aim(true, false);
        DriveHoming();
    } else {
        body.AddForce(zn::Vec3(0, F, 0));
    }
    return true;
}

void GameObjectBase::StepGroundRoll() {
    // The roll ends once it rises above its start by more than the caster's box height: a half
    // height of 0.9 allows 1.8. Without a caster or box the allowance is 0, so any rise ends it.
    const auto* box = SkillCaster ? SkillCaster->GetComponent<zn::BoxCollider>() : nullptr;
    const float height = box ? box->WorldHalfSize().y * 2 : 0.f;
    if (Owner().Position().y > StartPosition.y + height) {
        DestroySelf();
        return;
    }
    Owner().GetComponent<zn::Rigidbody>()->AddForce(zn::Vec3(0, F, 0));
}

// ---- Homing ----

zn::Vec3 GameObjectBase::FollowTargetPoint() const {
    if (FollowTarget->GetComponent<CharPartCtr>()) return FollowTarget->Position();
    return AreaDetectionCtr::GetColliderMiddle(FollowTarget);
}

// isFirst picks the kind of path and solves its g, and later aims keep that path. isDo forces a
// fresh aim. With neither, the aim is renewed only if the target has moved far enough or enough
// frames have passed.
void GameObjectBase::Aim(bool isDo, bool isFirst) {
    auto* body = Owner().GetComponent<zn::Rigidbody>();
    if (!body || !FollowTarget) return;
    const zn::Vec3 point = FollowTargetPoint();
    const int frame = static_cast<int>(zn::Time::FrameCount());
    const bool due = frame - lastUpdateFrame > DeltaUpdateFrame;
    const bool later = !isDo && !isFirst;
    if (later && glm::distance(point, BornAttackTargetPosition) <= kReaimDistance && !due) return;

    BornPositon = Owner().Position();
    if (later) {
        // A floating target bobs; the aim keeps its height and depth until it lands.
        const zn::SceneObject* owner = FollowTarget.Get();
        if (auto* part = FollowTarget->GetComponent<CharPartCtr>(); part && part->CharObj) owner = part->CharObj.Get();
        const auto* ctr = owner->GetComponent<CharCtr>();
        const bool floating = ctr && ctr->m_CharStatesParams->m_FloatPara != 0;
        // Depth stays as the last first or forced aim left it, even for a target on the ground;
        // only the height depends on floating.
        BornAttackTargetPosition =
            zn::Vec3(point.x, floating ? BornAttackTargetPosition.y : point.y, BornAttackTargetPosition.z);
    } else {
        BornAttackTargetPosition = point;
    }
    const zn::Vec3 d = BornAttackTargetPosition - BornPositon;
    if (isFirst) {
        // The tests run in this order: offset (5, 0.5) gives 3, a direct flight; (0.5, 4) gives 1,
        // a mostly vertical one; (5, 4) gives 2, an arc.
        if (std::abs(d.y) <= 1) {
            followMoveWay = 3;
        } else if (std::abs(d.x) < 1) {
            followMoveWay = 1;
            followXForward = d.x < 0 ? -1 : 1;
        } else {
            followMoveWay = 2;
            // Here the sign tells of height, not of x: 1 means the target lay below at the first
            // aim, which is what lets DriveHoming climb later.
            followXForward = d.y < 0 ? 1 : -1;
        }
    }
    const zn::Vec3 current = body->Velocity();
    // A flight time of 0 (the target straight above or level with it) gives no velocity: it keeps its own.
    auto setVelocity = [&](zn::Vec3 v) {
        if (IsFinite(v)) body->SetVelocity(v);
    };
    if (followMoveWay == 1) {
        float f = randFollowSpeedX / 2;
        if (f < 1) f = 1.3f;
        if (d.y < 0) f = -f;
        const float t = std::abs(d.y / f);
        if (isFirst) {
            // Solves |d.y|/2 = v*t + g*t*t/2 for g. With d.y 6, randFollowSpeedX 6 and the target
            // not to the left: f is 3, t is 2 and g is (3 - 12) / 2 = -4.5. The line below then
            // starts x at +6, against the pull of g, so the path bows sideways.
            const float newG = (std::abs(d.y) / 2 - t * randFollowSpeedX * followXForward) / (t * t / 2);
            if (std::isfinite(newG)) g = newG;
            v_x = g / body->Mass > 0 ? -randFollowSpeedX : randFollowSpeedX;
        } else {
            v_x = current.x;
        }
        setVelocity(zn::Vec3(v_x, f, d.z / t));
    } else {
        if (isDo || due) v_x = d.x < 0 ? -std::abs(randFollowSpeedX) : std::abs(randFollowSpeedX);
        const float t = std::abs(d.x / v_x);
        if (followMoveWay == 3) {
            setVelocity(zn::Vec3(v_x, d.y / t, d.z / t));
        } else if (isFirst) {
            const int extra = AddAngle != 0 ? AddAngle : zn::Random::Range(-40, 40);
            const float angle = ((v_x < 0 ? 180.f : 0.f) + static_cast<float>(extra)) * zn::kDeg2Rad;
            speed = zn::Vec3(std::cos(angle), std::sin(angle), 0) * randFollowSpeedX;
            // Solves d.y = speed.y*t + g*t*t/2 for g, so the arc meets the target's height when x
            // does. With d (12, 4), v_x 6 and speed.y 3: t is 2 and g is (4 - 6) / 2 = -1.
            const float newG = (d.y - t * speed.y) / (t * t / 2);
            const zn::Vec3 v(v_x, speed.y, d.z / t);
            if (std::isfinite(newG) && IsFinite(v)) {
                g = newG;
                body->SetVelocity(v);
                // DriveHoming rebuilds the velocity from speed, so it must hold exactly what was
                // launched.
                speed = v;
            }
        } else {
            const zn::Vec3 wanted(v_x, 0, d.z / t);
            const bool opposes = (current.x < 0) != (d.x < 0) && current.x != 0;
            if (opposes && (due || isDo)) {
                if (std::abs(AngleFromRight(current) - AngleFromRight(wanted)) <= 90)
                    setVelocity(zn::Vec3(zn::MoveTowards(current.x, v_x, 1), 0, d.z / t));
            } else {
                setVelocity(wanted);
            }
        }
    }
    // Reached only when an aim was really made; a skipped call leaves the frame count running
    // toward the next due one.
    lastUpdateFrame = frame;
}

// Needs a rigid body and a live FollowTarget; StepFollow, its caller here, sees to the target and
// OnStep to the body.
void GameObjectBase::DriveHoming() {
    auto& body = *Owner().GetComponent<zn::Rigidbody>();
    const float dt = zn::Time::Delta();
    const zn::Vec3 point = FollowTargetPoint();
    const zn::Vec3 at = Owner().Position();
    auto climb = [&] {
        if (point.y > at.y)
            Owner().SetPosition(
                zn::MoveTowards(at, zn::Vec3(at.x, point.y, point.z), kClimbFactor * randFollowSpeedX * dt));
    };
    switch (followMoveWay) {
        case 1:
            climb();
            currentFollowTime += dt;
            // The push grows with the time flown: g after one second, 2g after two. Aim does not
            // restart that clock.
            body.AddForce(zn::Vec3(g * currentFollowTime, 0, 0));
            return;
        case 3:
            Owner().SetPosition(zn::MoveTowards(at, point, randFollowSpeedX * dt));
            return;
        default: {
            if (followXForward > 0) climb();
            currentFollowTime += dt;
            // Computed from the launch speed and the time flown, replacing any velocity set in
            // between. With speed.y 3 and g -1, the climb rate is 1 after two seconds.
            const zn::Vec3 v = speed + zn::Vec3(0, g * currentFollowTime, 0);
            if (IsFinite(v)) body.SetVelocity(v);
            if (LGame::ShowLogInfo) zn::Log::Info("弹道速度：{},{},{}", v.x, v.y, v.z);
        }
    }
}

// ---- Turning ----

void GameObjectBase::Turn() {
    if (!MissileObj->IsAutoRatation) return;
    const MoveWay way = MissileObj->MoveWay;
    if (way == MoveWay::BrokenLine) {
        if (BreakPointIndex >= static_cast<int>(BreakPointList.size())) return;
        zn::Vec3 p = BreakPointList[static_cast<size_t>(BreakPointIndex)];
        if (!StartForward) p.x = -p.x;
        const float a = FullAngleFromRight(p);
        if (a == OldAngle) return;
        const float z = Owner().Euler().z;
        // A missile at 0 facing a leg at 90 goes to 5, 10, 15 and so on, one step per call.
        Owner().SetEuler(zn::Vec3(0, 0, z + std::clamp(zn::DeltaAngle(z, a), -kTurnStep, kTurnStep)));
        return;
    }
    if (way != MoveWay::Parabola && !(way == MoveWay::Follow && FollowTarget)) return;
    const auto* body = Owner().GetComponent<zn::Rigidbody>();
    if (!body) return;
    const zn::Vec3 v = body->Velocity();
    const float a = AngleFromRight(v);
    const float z = Owner().Euler().z;
    float angle = z;
    // True once the nose points below the horizontal for its side. From then on it follows a
    // falling velocity directly: (3, -3) gives 360 - 45 = 315. The tests rely on angles read as 0
    // to 360.
    if ((z >= 180 && !StartForward) || (z >= 270 && StartForward)) {
        if (v.y < 0) angle = 360 - a;
    } else if (v.y > 0) {
        angle = a;
    } else {
        // At the top of the path the nose still points up, so it swings over in steps, down
        // through 0 when flying forward or up to 180 when not, until the branch above takes over.
        angle = z + (StartForward ? -kTurnStep : kTurnStep);
    }
    Owner().SetEuler(zn::Vec3(0, 0, angle));
}
