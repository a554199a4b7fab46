// The ledge grab: the test for an edge in reach and the climb onto it, in the physics step.
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;

namespace {

// Level geometry and walls.
constexpr int kLedgeMask = 32769;
// The head point above the feet, and how far ahead and below it a ledge top may be.
constexpr float kHeadHeight = 1.628f;
constexpr float kReach = 0.3f;
constexpr float kLedgeDepth = 1.5f;
constexpr float kAboveTop = 0.1f;
// The push onto the ledge after the climb: steps, the nudge of each and the force that presses her down.
constexpr float kPushSteps = 13;
constexpr float kPushPerStep = 0.023f;
constexpr float kPressDown = -2000;

float Side(bool facingRight) { return facingRight ? 1.f : -1.f; }

}  // namespace

void PlayerController::OnStep() {
    if (Model::Logic::LGame::IsStop || !Model::Logic::LPlayerStatus::GetCurrentPlayer()) return;
    ClimbingStartUpdate();
    ClimbingDoingUpdate();
}

void PlayerController::ClimbingStartUpdate() {
    CharCtr* ctr = TheCharCtr ? TheCharCtr.Get() : GetComponent<CharCtr>();
    zn::Animator* anim = animator ? animator.Get() : GetComponent<zn::Animator>();
    CharStatesParams& s = *m_CharStatesParams;
    if (!(ctr && ctr->IsTouchMriiorWall) && !s.m_IsTouchWall) return;

    if (anim) {
        // A jump that has just begun does not grab.
        const zn::AnimatorStateInfo info = anim->GetCurrentStateInfo();
        const bool jumping = info.nameHash == ASNH::Jump1 || info.nameHash == ASNH::Jump2;
        if (jumping && info.length * info.normalizedTime <= 6 * Utility::GetStandardFrameTime()) return;
    }
    // Hanging from an edge has its own climb up; a grab on top of it would pull her into the corner.
    if (s.m_InSkill || s.m_FloatPara == 0 || s.m_InClimbing || s.m_IsHoldingEdge) return;

    const zn::Vec3 p = Owner().Position();
    const zn::Vec3 head{p.x, p.y + kHeadHeight, p.z};
    const float side = Side(s.IsCharForword);
    if (zn::Physics::Raycast(head, {side, 0, 0}, kReach, kLedgeMask)) return;
    zn::RaycastHit top;
    if (!zn::Physics::Raycast({head.x + side * kReach, head.y, head.z}, {0, -1, 0}, top, kLedgeDepth, kLedgeMask))
        return;

    s.m_InClimbing = true;
    s.m_CancelInClimbing = false;
    if (ctr) ctr->SetVelocity(0, 0, 0);
    if (anim) {
        anim->SetBool("InClimbing", true);
        anim->SetBool("CancelInClimbing", false);
    }
    ClimbingTargetY = p.y + kHeadHeight + kAboveTop - top.distance;
}

void PlayerController::ClimbingDoingUpdate() {
    CharCtr* ctr = TheCharCtr ? TheCharCtr.Get() : GetComponent<CharCtr>();
    zn::Animator* anim = animator ? animator.Get() : GetComponent<zn::Animator>();
    CharStatesParams& s = *m_CharStatesParams;
    const auto stop = [ctr] {
        if (ctr) ctr->SetVelocity(0, 0, 0);
    };
    if (s.m_InClimbing) {
        const InputCode away = s.IsCharForword ? InputCode::Left : InputCode::Right;
        if (Owner().Position().y > ClimbingTargetY) {
            s.m_InClimbing = false;
            s.m_JumpTimes = 0;
            stop();
            climbingEndMoveFrameCount = kPushSteps;
        } else if (Model::Logic::InputManager::HaveInput(away, KeyPressType::Down, true)) {
            s.m_CancelInClimbing = true;
            s.m_InClimbing = false;
            s.m_JumpTimes = 0;
            stop();
            climbingEndMoveFrameCount = 0;
        }
    }
    if (s.m_InClimbing || !anim || anim->GetCurrentStateInfo().nameHash != ASNH::Climbing ||
        climbingEndMoveFrameCount <= 0)
        return;
    climbingEndMoveFrameCount -= 1;
    zn::Vec3 p = Owner().Position();
    p.x += Side(s.IsCharForword) * kPushPerStep;
    Owner().SetPosition(p);
    if (auto* rigid = GetComponent<zn::Rigidbody>()) rigid->AddForce({0, kPressDown, 0}, zn::ForceMode::Force);
}
