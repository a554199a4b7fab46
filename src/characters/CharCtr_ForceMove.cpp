// Forced moves, moves to a point, temporary mass, the hit shake and releasing a grabbed character.
#include <algorithm>
#include <cmath>

#include "Model/Entity/FightRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharParts.h"
#include "characters/PlayerController.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

namespace {

constexpr int kMoveToMask = 40961;  // level geometry, breakable objects and walls

// The time scale by which this character's moves are divided; a stopped world never steps, so 0 cannot come.
float TimeScaleOf(const CharCtr& c) {
    const float ts = c.GetTimeScale();
    return ts > 0 ? ts : 1.f;
}

// The speed of a move along one axis: constant over its time, or falling linearly to 0 as it ends.
float MoveSpeed(float distance, float rawTime, float timeLeft, float a) {
    // For a distance of 4 and a deceleration of 2, SetForceMove sets a time of 2. The speed then
    // starts at 4 and falls to 0, an average of 2 over 2 seconds, which covers the 4. The sign is
    // dropped here, so the caller picks the direction.
    return a == 0 ? std::fabs(distance / rawTime) : std::fabs(timeLeft * a);
}

// A fighting clone that is pinned in place refuses horizontal moves; so does one without its clone component.
bool CloneRefusesMove(const CharCtr& c) {
    if (c.Owner().Name().find("_Goust") == std::string::npos) return false;
    const ReplisomeObj* clone = c.Owner().GetComponent<ReplisomeObj>();
    if (!clone || !clone->IsActiveAndEnabled()) return true;
    const int kind = clone->ReplisomeType;
    // Only these three kinds can be pinned; a clone of another kind moves whatever IsCanMove says.
    return (kind == 1 || kind == 2 || kind == 4) && !clone->IsCanMove;
}

}  // namespace

// This only records the move. ForceMove turns the record into a velocity and ForceMoveTimeUpdate
// counts it down, with the two axes kept apart so that both can run together. With a nonzero a,
// the t passed in is ignored and worked out from the distance.
void CharCtr::SetForceMove(float distance, float a, float t, bool addg, CharForceMoveType moveType, bool isDisable,
                           bool isStopSleepTime) {
    CharStatesParams& s = *m_CharStatesParams;
    if (s.m_bLastFreamBound || s.bLastFreamFrozen || s.bLastFreamStop) return;
    // Written before the sleep test, so a move that sleep refuses still clears the flag.
    s.m_StopSleepTime = isStopSleepTime;
    if (s.m_bSleepStatus && !isStopSleepTime) return;
    // With a deceleration, the time in which a speed falling to 0 at that rate covers the distance.
    if (a != 0) t = std::sqrt(std::fabs(distance) / (std::fabs(a) * 0.5f));
    CharForceMoveState& m = s.MoveState;
    if (moveType == CharForceMoveType::Y) {
        // Stored as a negative magnitude whatever sign the caller used; 0 stays 0 and means
        // constant speed.
        m.MoveYA = -std::fabs(a);
        m.MoveYDistance = distance;
        m.MoveYTime = m.MoveYRawTime = t;
        if (isDisable) {
            s.m_DisableLastTime = t;
            s.m_IsDisable = true;
        }
    } else if (moveType == CharForceMoveType::X) {
        // Leaving before the record is touched lets a horizontal move already under way carry on.
        if (CloneRefusesMove(*this)) return;
        m.AddG = addg;
        m.MoveXA = -std::fabs(a);
        m.MoveXDistance = distance;
        m.MoveXTime = m.MoveXRawTime = t;
        // A horizontal move writes the flag either way, so one without isDisable ends a disable,
        // while a vertical move can only switch it on.
        s.m_IsDisable = isDisable;
        if (isDisable) s.m_DisableLastTime = t;
    }
}

// Returns true when a recorded move has set the body's velocity, and false when the velocity is
// left to others.
bool CharCtr::ForceMove() {
    CharStatesParams& s = *m_CharStatesParams;
    const CharForceMoveState& m = s.MoveState;
    // After touching a wall, recorded moves on both axes are held back except in these two
    // animation states.
    if (m_IsTouchWallCancelMove) {
        const int state = StateHashOf(*this);
        if (state != ASNH::Sprint && state != ASNH::CS_Zirireve_30031) return false;
    }
    if (!m.HaveMoveState()) return false;
    const zn::Rigidbody* rigid = BodyOf(*this);
    const zn::Vec3 current = rigid ? rigid->Velocity() : zn::Vec3(0);
    const float ts = TimeScaleOf(*this);
    // Only the speeds that a move sets are in the character's own time; a body's x speed under a vertical move
    // alone was already divided when it was set.
    float vx = current.x;
    float vy = current.y;
    if (m.HaveMoveXState()) {
        const float speed = MoveSpeed(m.MoveXDistance, m.MoveXRawTime, m.MoveXTime, m.MoveXA);
        // The distance is relative to the facing: positive goes forward, negative backward. Facing
        // left with a distance of -3 therefore moves towards plus x.
        const bool towardsPlusX = s.IsCharForword == (m.MoveXDistance > 0);
        vx = (towardsPlusX ? speed : -speed) / ts;
        vy = 0;
        // The factor on gravity follows the time left but stops at 0.5, so the pull does not fade
        // out as the move ends.
        if (m.AddG) vy = std::min(zn::Physics::Gravity().y * std::max(m.MoveXTime, 0.5f), MaxDropSpeed / ts);
    }
    // A vertical move is applied last and replaces the y speed the horizontal part chose. Its sign
    // means up or down and does not depend on the facing.
    if (m.HaveMoveYState()) {
        const float speed = MoveSpeed(m.MoveYDistance, m.MoveYRawTime, m.MoveYTime, m.MoveYA);
        vy = m.MoveYDistance >= 0 ? speed : -speed;
    }
    IsUseGravity = false;
    // Only y is divided here, because vx is already in its final scale by now.
    SetVelocity(vx, vy / ts, 0);
    return true;
}

void CharCtr::ForceMoveTimeUpdate() {
    CharStatesParams& s = *m_CharStatesParams;
    CharForceMoveState& m = s.MoveState;
    // Time runs down by the same scale that raises the speed, so the distance is kept. At a scale
    // of 0.5, a move of 4 in 2 seconds runs at 4 instead of 2 and is over after 1 second.
    const float dt = zn::Time::Step() / TimeScaleOf(*this);
    const zn::Rigidbody* rigid = BodyOf(*this);
    auto velocity = [&] { return rigid ? rigid->Velocity() : zn::Vec3(0); };
    // Gravity returns only when neither axis still moves, so the end of a horizontal move does not
    // drop a character that is still being lifted. Call it after the finished axis has reached 0.
    auto gravityBackInSkill = [&] {
        if (!m.HaveMoveState() && s.m_InSkill) IsUseGravity = true;
    };
    if (m.MoveXTime > 0) {
        const float last = m.MoveXTime;
        // Clamping to exactly 0 makes the equality test below reliable, and the outer test then
        // lets the closing step run once per move.
        m.MoveXTime = std::max(0.f, m.MoveXTime - dt);
        if (m.MoveXTime == 0) {
            // The last step is shorter than a whole one: cover what is left of the distance at once.
            const zn::Vec3 v = velocity();
            Owner().Translate(zn::Vec3(last * v.x, 0, 0));
            SetVelocity(0, v.y, v.z);
            gravityBackInSkill();
        }
    }
    if (m.MoveYTime > 0) {
        m.MoveYTime = std::max(0.f, m.MoveYTime - dt);
        if (m.MoveYTime == 0) {
            const zn::Vec3 v = velocity();
            // Only the y speed is stopped, so a horizontal move that is still running keeps its
            // pace.
            SetVelocity(v.x, 0, v.z);
            gravityBackInSkill();
        }
    }
}

void CharCtr::CancelForceMove(bool IsCancelX, bool IsCancelY) {
    CharStatesParams& s = *m_CharStatesParams;
    CharForceMoveState& m = s.MoveState;
    const zn::Rigidbody* rigid = BodyOf(*this);
    // An axis with no move running is skipped, so cancelling it does not stop ordinary running or
    // falling.
    if (IsCancelX && m.HaveMoveXState()) {
        m.AddG = false;
        m.MoveXA = m.MoveXDistance = m.MoveXTime = m.MoveXRawTime = 0;
        s.m_DisableLastTime = 0;
        const zn::Vec3 v = rigid ? rigid->Velocity() : zn::Vec3(0);
        SetVelocity(0, v.y, v.z);
    }
    if (IsCancelY && m.HaveMoveYState()) {
        m.MoveYA = m.MoveYDistance = m.MoveYTime = m.MoveYRawTime = 0;
        s.m_DisableLastTime = 0;
        const zn::Vec3 v = rigid ? rigid->Velocity() : zn::Vec3(0);
        SetVelocity(v.x, 0, v.z);
    }
}

void CharCtr::RecoverInitMovePower() {
    // Cleared even when no row is found; the movement values then stay as they are.
    m_bDecStatus = false;
    const auto row = Model::Logic::LObjectIndex::GetRoleBaseAttributeByRoleName(m_RoleName);
    if (!row) return;
    m_MovePower = row->m_MovePower;
    m_StandardRunVelocity = row->m_StandardRunVelocity;
    m_MinStepVelocity = row->m_MinStepVelocity;
}

void CharCtr::MoveTo(zn::Vec3 targetP) {
    const zn::Vec3 position = Owner().Position();
    // The ray starts at the character's x but at the target's height and depth, so it checks the
    // level the character will arrive on, not the one it leaves.
    const zn::Vec3 origin(position.x, targetP.y, targetP.z);
    const float dx = targetP.x - position.x;
    const zn::Vec3 direction(dx > 0 ? 1.f : (dx < 0 ? -1.f : 0.f), 0, 0);
    const float length = glm::distance(position, targetP);
    const auto hits = zn::Physics::RaycastAll(origin, direction, length, kMoveToMask);
    Owner().SetPosition(hits.empty() ? targetP : hits.front().point);
}

void CharCtr::ChangeMass(float lastTime, float mass) {
    zn::Rigidbody* rigid = BodyOf(*this);
    // A change while another runs keeps the body's own mass to give back.
    if (ChangeMassLastTime <= 0 && rigid) OldMass = rigid->Mass;
    // Set after the test above, which needs the old value to tell whether a change is still
    // running. With a body of mass 5 changed to 50 and then to 20, OldMass stays 5.
    ChangeMassLastTime = lastTime;
    if (rigid) rigid->Mass = mass;
}

// Each call sets the count back to 4 and does not add to what is left.
void CharCtr::SetSuffer() { SufferLastFrameCount = 4; }

void CharCtr::GraspTheCastEnd(const ObjRef& actChar, const std::string& motionName, int interuptForce, float distance,
                              float moveTime, float disableTime, const std::string& attForward, bool isReflectForward) {
    // The local reference keeps the target at hand after GraspTheCastTarget is cleared at the end.
    // With nothing held, no grab state is touched.
    const ObjRef held = GraspTheCastTarget;
    if (!held) return;
    zn::SceneObject& r = *held;
    if (auto* player = r.GetComponent<PlayerController>()) player->SetEnabled(true);
    if (auto* ai = r.GetComponent<AIContorller>()) ai->SetEnabled(true);

    CharCtr* rc = r.GetComponent<CharCtr>();
    // A held object need not be a character; without a CharCtr its body is looked up directly and
    // the character state is skipped.
    zn::Rigidbody* rigid = rc ? BodyOf(*rc) : r.GetComponent<zn::Rigidbody>();
    if (rc) {
        rc->SetVelocity(zn::Vec3(0));
    } else if (rigid) {
        rigid->SetVelocity(zn::Vec3(0));
    }
    // The speed is zeroed before the body goes back to physics, so the release starts from rest.
    if (rigid) rigid->IsKinematic = false;
    if (rc) {
        rc->IsStatic = false;
        rc->m_CharStatesParams->TimeOutPlayStandBy = true;
        rc->m_CharStatesParams->TimeOut = false;
        rc->m_CharStatesParams->m_IsDisable = false;
        rc->RecoverInitMovePower();
    }
    for (zn::Collider* c : r.GetComponentsInChildren<zn::Collider>(true)) c->SetEnabled(true);

    if (rc) {
        // The old parent comes back before the rotation is set below, because a local rotation is
        // relative to the parent.
        r.SetParent(rc->GraspTheCastBeforeParent.Get());
        rc->IsGrasped = false;
    }
    const zn::SceneObject* grip = actChar ? Utility::FindChild(actChar.Get(), "GripPoint") : nullptr;
    // Only x comes from the grip; the object keeps its own height and z returns to 0.
    if (grip) r.SetPosition(zn::Vec3(grip->Position().x, r.Position().y, 0));
    // A distance of 0 releases without a push. Otherwise the sign is forced negative, so 3 and -3
    // both pass -3.
    if (distance != 0)
        SkillEventsAct::GraspTheCast(OwnerRef(), held, motionName, interuptForce, -std::fabs(distance), moveTime,
                                     disableTime, attForward, isReflectForward, 0);
    const bool forward = rc ? rc->m_CharStatesParams->IsCharForword : true;
    r.SetLocalEuler(forward ? zn::Vec3(0) : zn::Vec3(0, -180, 0));

    // The status is cleared while GraspStatusID still holds its id; zeroing the id first would
    // lose it.
    Model::Logic::Status::ClearCurrentStatus(GraspStatusID, OwnerRef());
    GraspTheCastTarget = {};
    GraspStatusID = 0;
    GraspTheCastSkillName.clear();
    if (rc) rc->GraspTheCastBeforeParent = {};
}
