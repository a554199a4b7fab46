// The missile's row and its set-up at the first run.
#include "combat/GameObjectBase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Model/Entity/MissileRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase_Geometry.h"
#include "combat/LifeTimeCtr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

using Model::Entity::AttackForwad;
using Model::Entity::MoveWay;
using Model::Logic::LGame;

namespace {

constexpr int kOwnBarrierLayer = 25;
constexpr int kOtherBarrierLayer = 26;
constexpr int kRollingMissileLayer = 17;
// A homing missile without a target flies this long to change its height by FollowY.
constexpr float kNoTargetArcSpeed = 4;
constexpr float kNoTargetArcLift = 15;

}  // namespace

namespace missile_geometry {

// Gives 0 to 180 degrees and loses the sign of y: (0, 1, 0) and (0, -1, 0) both give 90. A zero or
// non-finite vector gives 0, and the clamp keeps a rounding error from pushing the cosine outside
// what acos accepts.
float AngleFromRight(zn::Vec3 v) {
    const float length = glm::length(v);
    if (length <= 0 || !std::isfinite(length)) return 0;
    const float c = std::clamp(v.x / length, -1.f, 1.f);
    return std::acos(c) * zn::kRad2Deg;
}

// Restores what AngleFromRight loses by mirroring downward vectors: (0, -1, 0) gives 360 - 90 =
// 270.
float FullAngleFromRight(zn::Vec3 v) {
    const float a = AngleFromRight(v);
    return v.y < 0 ? 360 - a : a;
}

bool IsFinite(zn::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The gravity flag and the zero drags apply only to a body made here. One that is already on the
// object keeps its settings, so a caller that depends on gravity sets UseGravity on the result
// itself.
zn::Rigidbody& BodyOf(zn::SceneObject& obj, bool useGravity) {
    auto* body = obj.GetComponent<zn::Rigidbody>();
    if (!body) {
        body = &obj.AddComponent<zn::Rigidbody>();
        body->Drag = 0;
        body->AngularDrag = 0;
        body->UseGravity = useGravity;
    }
    return *body;
}

}  // namespace missile_geometry

using namespace missile_geometry;

// ---- The row ----

void GameObjectBase::OnCreate() { FindRow(); }

void GameObjectBase::FindRow() {
    // A row already held is kept. If the lookup at creation found none, the call from the first
    // run tries again with the MissileID of that moment.
    if (!MissileObj) MissileObj = Model::Logic::LBase::Get<Model::Entity::EGameObject>(MissileID);
}

std::shared_ptr<Model::Entity::EGameObject> GameObjectBase::GetMissleInfo() { return MissileObj; }

CharCtr* GameObjectBase::CasterCtr() const { return SkillCaster ? SkillCaster->GetComponent<CharCtr>() : nullptr; }

// ---- Set-up ----

void GameObjectBase::OnFirstFrame() {
    // A missile without a caster stands in as its own, which works only if it carries a CharCtr.
    // Returning here leaves isSetUp_ false.
    if (!SkillCaster) {
        SkillCaster = OwnerRef();
        if (!Owner().GetComponent<CharCtr>()) {
            if (LGame::ShowLogInfo) zn::Log::Info("弹道上没有CharCtr");
            return;
        }
    }
    FindRow();
    frameEvents_.clear();
    // End events are left out because RunEndEvents collects them from the row itself. The stable
    // sort keeps the row's order among events of equal Index.
    if (MissileObj)
        for (const auto& e : MissileObj->Events())
            if (e->Frame != Model::Entity::EGameObjectEvent::kOnDestroyFrame) frameEvents_.push_back(e);
    std::stable_sort(frameEvents_.begin(), frameEvents_.end(),
                     [](const auto& a, const auto& b) { return a->Index < b->Index; });

    // The order matters: the move ways read StartForward, and SetUpStartRotation at the end reads
    // the velocity and break points that the move way has prepared.
    SetUpFacing();
    if (MissileObj) SetUpMoveWay();
    // The row counts life in sixtieths of a second: a LifeFrame of 90 gives 1.5 seconds. Without a
    // row the life is 0.
    TotalLifeTime = MissileObj ? MissileObj->LifeFrame * (1.f / 60.f) : 0.f;
    // The zero vector stands for "not chosen yet". The straight, broken and random-angle ways have
    // stored the missile's own position by now, so for them this applies only when that position
    // is the origin itself.
    if (StartPosition == zn::Vec3(0)) {
        const bool own =
            MissileObj && MissileObj->MoveWay == MoveWay::Line && MissileObj->IsSetStartPosBaseOnMissileCaster;
        StartPosition = own ? Owner().Position() : SkillCaster->Position();
    }
    if (MissileObj && MissileObj->IsAutoRatation) SetUpStartRotation();
    // A caster with "_Caster" in its name gets a life as long as the missile's, through a
    // LifeTimeCtr added if it has none. EndSteps may set that life to 0 earlier.
    if (SkillCaster->Name().find("_Caster") != std::string::npos) {
        auto* life = SkillCaster->GetComponent<LifeTimeCtr>();
        if (!life) life = &SkillCaster->AddComponent<LifeTimeCtr>();
        life->m_LifeTime = TotalLifeTime;
    }
    isSetUp_ = true;
}

// An explicit Right or Left wins. Otherwise a launcher on one of the barrier layers decides by its
// local yaw, where exactly 0 means right; then the caster's own facing counts, and without a
// CharCtr the missile faces right.
void GameObjectBase::SetUpFacing() {
    switch (attackForward) {
        case AttackForwad::Right:
            StartForward = true;
            return;
        case AttackForwad::Left:
            StartForward = false;
            return;
        default:
            break;
    }
    if (MissleCaster && (MissleCaster->Layer() == kOwnBarrierLayer || MissleCaster->Layer() == kOtherBarrierLayer)) {
        StartForward = MissleCaster->LocalEuler().y == 0;
        return;
    }
    CharCtr* ctr = CasterCtr();
    StartForward = ctr ? ctr->m_CharStatesParams->IsCharForword : true;
}

void GameObjectBase::SetUpMoveWay() {
    // World gravity is the default; the homing and parabola ways replace it with the row's Gravity
    // when that is not 0.
    F = zn::Physics::Gravity().y;
    switch (MissileObj->MoveWay) {
        case MoveWay::Follow:
            return SetUpFollow();
        case MoveWay::Line:
            return SetUpLine();
        case MoveWay::Parabola:
            return SetUpParabola();
        case MoveWay::FreeFall:
            BodyOf(Owner(), true).UseGravity = true;
            return;
        case MoveWay::Rotation:
            return SetUpRotation();
        case MoveWay::GroundRoll:
            return SetUpGroundRoll();
        case MoveWay::BrokenLine:
            return SetUpBrokenLine();
        case MoveWay::RandomInitAngleLine:
            return SetUpRandomAngleLine();
        default:
            return;
    }
}

void GameObjectBase::SetUpFollow() {
    zn::Rigidbody& body = BodyOf(Owner(), false);
    if (MissileObj->Gravity != 0) F = MissileObj->Gravity;
    randFollowSpeedX = MissileObj->ReadFollow().HorizontalSpeed.Draw();
    if (FollowTarget && FollowTarget->ActiveInHierarchy()) {
        const bool targetLeft = FollowTarget->Position().x < Owner().Position().x;
        const bool targetRight = FollowTarget->Position().x > Owner().Position().x;
        // A forced direction beats the target: launched to the right, a target further left is
        // given up and the missile flies on without one. With no forced direction the missile
        // turns to the target, and an equal x counts as right.
        if (attackForward == AttackForwad::Right) {
            if (targetLeft) FollowTarget = {};
            StartForward = true;
        } else if (attackForward == AttackForwad::Left) {
            if (targetRight) FollowTarget = {};
            StartForward = false;
        } else {
            StartForward = !targetLeft;
        }
    } else {
        FollowTarget = {};
    }
    if (FollowTarget) {
        Aim(true, true);
        return;
    }
    // The lift always works against the wanted height change, which bends the path into an arc.
    // The vertical speed is solved from y = vy * t + F / (2 * mass) * t * t with t = 2 / 4 = 0.5.
    // For FollowY 1 and mass 1, F is -15 and vy is (1 + 1.875) / 0.5 = 5.75. FollowY 0 gives level
    // flight.
    F = FollowY > 0 ? -kNoTargetArcLift : FollowY < 0 ? kNoTargetArcLift : 0.f;
    v_x = StartForward ? kNoTargetArcSpeed : -kNoTargetArcSpeed;
    const float t = std::abs(2 / v_x);
    body.SetVelocity(zn::Vec3(v_x, (FollowY - 0.5f * (F / body.Mass) * t * t) / t, 0));
}

void GameObjectBase::SetUpLine() {
    StartPosition = Owner().Position();
    switch (attackForward) {
        case AttackForwad::Right:
            Owner().SetEuler(zn::Vec3(0, 0, BirthAngle));
            break;
        case AttackForwad::Left:
            Owner().SetEuler(zn::Vec3(0, 180, BirthAngle));
            break;
        default: {
            const zn::Vec3 e = SkillCaster->Euler();
            Owner().SetEuler(zn::Vec3(e.x, e.y, BirthAngle));
        }
    }
    if (IsNearPlayerX) currentNearPlayerXTime = MissileObj->NearPlayerXTime;
}

// The landing point lies off the caster's middle: toward the follow target held between the bounds, or drawn
// between them.
void GameObjectBase::SetUpParabola() {
    BornPositon = Owner().Position();
    const Model::Entity::ParabolaTarget target = MissileObj->ReadParabola();
    v_x = static_cast<float>(target.HorizontalSpeed);
    // The horizontal part is a plain distance without a side; the side is put back below, where
    // landing.x is negated for a missile facing left.
    std::optional<zn::Vec2> toTarget;
    if (FollowTarget)
        toTarget = zn::Vec2(std::abs(SkillCaster->Position().x - FollowTarget->Position().x),
                            FollowTarget->Position().y - SkillCaster->Position().y);
    const zn::Vec2 landing = target.LandingOffset(toTarget);
    if (MissileObj->Gravity != 0) F = MissileObj->Gravity;
    const zn::Vec3 aim = AreaDetectionCtr::GetColliderMiddle(SkillCaster) +
                         zn::Vec3(StartForward ? landing.x : -landing.x, landing.y, 0);
    zn::Rigidbody& body = BodyOf(Owner(), false);
    const zn::Vec3 d = aim - BornPositon;
    // The row's speed gives only the size, the aim point gives the sign, so the flight time t
    // cannot be negative. For an aim 8 to the right at the same height, with speed 4, F -10 and
    // mass 1, t is 2 and the vertical speed is (0 + 20) / 2 = 10.
    v_x = d.x < 0 ? -std::abs(v_x) : std::abs(v_x);
    const float t = d.x / v_x;
    const zn::Vec3 velocity(v_x, (d.y - 0.5f * (F / body.Mass) * t * t) / t, 0);
    // An aim point straight above or below has no flight time: the missile keeps the velocity it has.
    if (IsFinite(velocity)) body.SetVelocity(velocity);
}

void GameObjectBase::SetUpRotation() {
    const Model::Entity::RotationTarget target = MissileObj->ReadRotation();
    // Left adds the start rotation to a half turn about y. Without a forced direction it is added
    // to the caster's rotation, and a zero one leaves the missile's rotation as it is.
    if (target.StartRotation) {
        const zn::Vec3 start = *target.StartRotation;
        if (attackForward == AttackForwad::Right)
            Owner().SetEuler(start);
        else if (attackForward == AttackForwad::Left)
            Owner().SetEuler(zn::Vec3(0, 180, 0) + start);
        else if (start != zn::Vec3(0))
            Owner().SetEuler(SkillCaster->Euler() + start);
    }
    if (target.TiltTowardPlayer)
        if (const auto player = Model::Logic::LPlayerStatus::GetCurrentPlayer()) {
            const zn::Vec3 d = player->Position() - Owner().Position();
            // The absolute x keeps the tilt between -90 and 90, leaving the side to the yaw. A
            // player 3 to the left and 3 below gives 45, negated to -45.
            float z = AngleFromRight(zn::Vec3(std::abs(d.x), d.y, d.z));
            if (d.y < 0) z = -z;
            const zn::Vec3 e = Owner().LocalEuler();
            Owner().SetLocalEuler(zn::Vec3(e.x, e.y, z));
        }
    // The turn adds up in Euler angles: a half turn or a whole one goes all the way round, not the short way.
    madeTween_ = true;
    // The owner is named as the tween's target because DestroySelf kills the tween through that
    // same reference, and does so only when madeTween_ is set.
    zn::Tween::LocalRotate(Owner(), target.Turn, target.Seconds).SetRelative().SetUpdate(false).SetTarget(OwnerRef());
}

void GameObjectBase::SetUpGroundRoll() {
    BodyOf(Owner(), true).UseGravity = true;
    const Model::Entity::GroundRollTarget target = MissileObj->ReadGroundRoll();
    rollSpeed_ = target.HorizontalSpeed;
    // A missile that brings its own sphere keeps its radius and its layer; only one without gets
    // both from here.
    if (!Owner().GetComponent<zn::SphereCollider>()) {
        Owner().SetLayer(kRollingMissileLayer);
        Owner().AddComponent<zn::SphereCollider>().Radius = target.Radius;
    }
}

void GameObjectBase::SetUpBrokenLine() {
    StartPosition = Owner().Position();
    if (attackForward == AttackForwad::Right)
        Owner().SetEuler(zn::Vec3(0));
    else if (attackForward == AttackForwad::Left)
        Owner().SetEuler(zn::Vec3(0, 180, 0));
    else
        Owner().SetEuler(SkillCaster->Euler());
    MissileObj->DrawMoveSpeed();
    // Old points go first, so the list holds just this launch's draws. An empty Target leaves it
    // empty, which SetUpStartRotation checks before it reads the first point.
    BreakPointList.clear();
    BreakPointIndex = 0;
    if (!MissileObj->Target.empty())
        for (const auto& point : MissileObj->ReadBrokenLine()) BreakPointList.push_back(point.Draw());
}

void GameObjectBase::SetUpRandomAngleLine() {
    StartPosition = Owner().Position();
    MissileObj->DrawMoveSpeed();
    zn::Rigidbody& body = BodyOf(Owner(), false);
    body.UseGravity = false;
    const Model::Entity::RandomAngleTarget target = MissileObj->ReadRandomAngle();
    const float angle = target.Angle.Draw();
    const zn::Vec3 base = target.AddCasterRotation && MissleCaster ? MissleCaster->Euler() : zn::Vec3(0);
    Owner().SetEuler(base + zn::Vec3(0, 0, angle));
    // The velocity follows the missile's own right axis after the same rotation: with a zero base
    // and an angle of 90 it points straight up. MoveSpeed is read after DrawMoveSpeed above has
    // drawn it.
    const zn::Vec3 along = zn::FromEuler(base + zn::Vec3(0, 0, angle)) * zn::Vec3(1, 0, 0);
    body.SetVelocity(along * static_cast<float>(MissileObj->MoveSpeed));
}

void GameObjectBase::SetUpStartRotation() {
    auto* body = Owner().GetComponent<zn::Rigidbody>();
    switch (MissileObj->MoveWay) {
        case MoveWay::BrokenLine:
            if (!BreakPointList.empty()) {
                zn::Vec3 p = BreakPointList.front();
                // Mirrored for a missile facing left: a first point of (1, 1) becomes (-1, 1) and
                // turns the missile to 135 degrees instead of 45.
                if (!StartForward) p.x = -p.x;
                Owner().SetEuler(zn::Vec3(0, 0, AngleFromRight(p)));
            }
            return;
        case MoveWay::Line:
            if (!MissileObj->IsBoomerang) Owner().SetEuler(zn::Vec3(0, 0, FullAngleFromRight(LineOffset())));
            return;
        case MoveWay::Follow:
            // Without a target the rotation stays as it is. With one, homing shares the parabola's
            // case and turns the missile along its current velocity.
            if (!FollowTarget) return;
            [[fallthrough]];
        case MoveWay::Parabola:
            if (body) Owner().SetEuler(zn::Vec3(0, 0, AngleFromRight(body->Velocity())));
            return;
        default:
            return;
    }
}

// ---- Small operations ----

void GameObjectBase::MoveBack() {
    if (MoveForward == -1 || !MissileObj) return;
    // Turning back is done by moving the age to the halfway mark: with a total of 3 seconds it
    // becomes 1.5, whether the missile was younger or older.
    CurrentLifeTime = TotalLifeTime / 2;
    MoveBackDelayTime = MissileObj->MoveBackDelayTime;
}

// Up to 180 the mirror is 180 - a, above that 540 - a, so the result stays within 0 to 360: 30
// gives 150, 200 gives 340, and -30 is first lifted to 330 and gives 210. Straight up and straight
// down map to themselves. Only one turn is added, so the input must not lie below -360.
float GameObjectBase::GetReflectAngle(float currentAngle) {
    if (currentAngle < 0) currentAngle += 360;
    if (currentAngle == 90 || currentAngle == 270) return currentAngle;
    if (currentAngle >= 0 && currentAngle <= 180) return 180 - currentAngle;
    return 540 - currentAngle;
}

void GameObjectBase::FlyToTarget() {}

// With false, EndSteps stops early: areas, sounds and effects are not ended there and the end
// events do not run.
void GameObjectBase::SetExcuteEvent(bool isFlag) { isExcuteDestory = isFlag; }

void GameObjectBase::AddSoundObj(const zn::Ref<zn::SceneObject>& obj, float time) {
    SoundObjManager.push_back(MissileSound{obj, time});
}
