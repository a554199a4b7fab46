// The robot ball following and circling the heroine.
#include "characters/RobotCtr.h"

#include <cmath>
#include <glm/glm.hpp>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

namespace {

// The yaw the robot turns by in each frame while it follows the heroine's facing.
constexpr float kTurnPerFrame = 20;

const char* MotionOf(RobotState state) {
    switch (state) {
        case RobotState::TalkState:
        case RobotState::LightState:
            return "CS_Zirireve1009_01_light_talk";
        case RobotState::RunState:
        case RobotState::AttackState:
            return "CS_Zirireve1009_02_run_atk";
        case RobotState::SkillState:
            return "CS_Zirireve1009_03_skill";
    }
    return "";
}

// Rounded to two decimal places, halves to even.
float RoundCents(float v) { return std::nearbyint(v * 100.f) / 100.f; }

}  // namespace

// Derives the hovering distances from the width of her box, once. A width of 1 gives 0.8, 1.3 and
// a middle of 1.05; without a box they are 0.3, 0.8 and 0.55.
void RobotCtr::OnFirstFrame() {
    SelfObj = OwnerRef();
    player = LPlayerStatus::GetCurrentPlayer();
    const auto* box = player ? player->GetComponent<zn::BoxCollider>() : nullptr;
    const float w = box ? box->Size.x : 0.f;
    minRadius = 0.3f + w * 0.5f;
    maxRadius = 0.8f + w * 0.5f;
    middleRadius = (minRadius + maxRadius) * 0.5f;
    CurrentPosition = Owner().Position();
    FollowPlayerPosition();
}

// Each frame first settles the target and the extra speed, by whether the robot has fallen behind,
// and then turns both into a velocity. The zero-target test must stay between them, since
// RandomPosition uses a zero target to ask for a new one.
void RobotCtr::OnFrame() {
    if (LGame::IsStop) return;
    player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    if (const auto* ctr = player->GetComponent<CharCtr>(); ctr && ctr->m_CharStatesParams)
        player_forward = ctr->m_CharStatesParams->IsCharForword;

    const zn::Vec3 p = player->Position();
    CurrentPosition = Owner().Position();
    // The height gap is measured from the low hovering height, not from her position.
    const float gapY = std::abs(CurrentPosition.y - (p.y + DeltY + minRadius));
    const float gapX = std::abs(CurrentPosition.x - p.x);
    const float distance = glm::distance(CurrentPosition, zn::Vec3(p.x, p.y + DeltY, p.z));

    // With a maxRadius of 1.3 the robot is behind from a distance of about 3.25, a height gap
    // above 1.3 or a sideways gap of 2.3.
    const bool far = distance >= (maxRadius + 1) * std::sqrt(2.f) || gapY > maxRadius || gapX >= maxRadius + 1;
    FastFollow = far;
    if (far) {
        waitTime = 0.5f;
        FollowPlayerPosition();
        if (!m_isRunState) {
            m_isRunState = true;
            PlayMotion(RobotState::RunState);
        }
        const auto* body = player->GetComponent<zn::Rigidbody>();
        // Rounding makes a tiny drift count as standing still: 0.004 becomes 0.
        const float v = body ? RoundCents(body->Velocity().x) : 0.f;
        // While she moves, the extra speed grows by 0.5 a frame up to her own: at speed 6 that
        // takes 12 frames from 0. When she stands, it eases down to 1 once the robot is near, and
        // otherwise builds up to 5.
        if (v != 0)
            Accelete = std::min(std::abs(v), Accelete + 0.5f);
        else if (gapY <= maxRadius && gapX < maxRadius + 1)
            Accelete = std::max(1.f, Accelete - 0.2f);
        else
            Accelete = std::min(5.f, Accelete + 0.5f);
    } else {
        // The wait is set only while the robot is behind. Once it has run out, RandomPosition is
        // called in each near frame.
        waitTime -= zn::Time::Delta();
        if (waitTime <= 0) RandomPosition();
        if (Accelete > 0) Accelete = std::max(0.f, Accelete - 0.3f);
    }
    // The run motion outlasts the chase until the extra speed has nearly gone.
    if (Accelete <= 0.2f && m_isRunState) {
        m_isRunState = false;
        EndMotion();
    }
    currentAcc = defaultAcc + Accelete;
    if (TargetPosition == zn::Vec3(0)) FollowPlayerPosition();

    if (auto* body = Owner().GetComponent<zn::Rigidbody>()) {
        const zn::Vec3 d = TargetPosition - CurrentPosition;
        const float len = glm::length(d);
        // The length test avoids dividing by zero when the robot is exactly on its target.
        body->SetVelocity(len > 0 ? d / len * currentAcc : zn::Vec3(0));
    }
    UpdateForward();
    CheckStatus();
}

void RobotCtr::PlayMotion(RobotState state) {
    auto* animator = Owner().GetComponent<zn::Animator>();
    if (!animator) return;
    animator->Play(MotionOf(state));
    animator->SetInt("state", 0);
}

// While the torch light is on, the robot returns to the light motion instead of setting the end
// state.
void RobotCtr::EndMotion() {
    if (m_isLightState) {
        PlayMotion(RobotState::LightState);
        return;
    }
    if (auto* animator = Owner().GetComponent<zn::Animator>()) animator->SetInt("state", 1);
}

// Above the heroine, on the side the robot is on: low while it is below the middle height, else high.
void RobotCtr::FollowPlayerPosition() {
    if (!player) return;
    const zn::Vec3 p = player->Position();
    const zn::Vec3 self = Owner().Position();
    TargetPosition = p;
    // With her at height 0, DeltY 0 and a width of 1, a robot at 1.0 aims for 0.8 and one at 1.1
    // for 1.3.
    TargetPosition.y += DeltY + (self.y < p.y + middleRadius + DeltY ? minRadius : maxRadius);
    TargetPosition.x += self.x < p.x ? -0.5f : 0.5f;
}

// Makes the robot wander in steps. It keeps its target until within 0.1 of the target height. From
// the low height it rises straight up, and from the high one it picks a new spot beside her. At
// any other height the target is cleared, and OnFrame then sets a follow target.
void RobotCtr::RandomPosition() {
    if (!player) return;
    const zn::Vec3 p = player->Position();
    const zn::Vec3 self = Owner().Position();
    if (std::abs(self.y - TargetPosition.y) > 0.1f) {
        TargetPosition.z = 0;
        return;
    }
    const float low = p.y + minRadius + DeltY;
    const float high = p.y + maxRadius + DeltY;
    if (std::abs(self.y - low) <= 0.2f) {
        TargetPosition = {TargetPosition.x, high, 0};
    } else if (std::abs(self.y - high) <= 0.2f) {
        // Never between the two near edges: the robot wanders to one side of her or the other.
        float x = zn::Random::Range(p.x - maxRadius, p.x + maxRadius);
        // With her at 10 and radii of 0.8 and 1.3, the accepted spots lie from 8.7 to 9.2 and from
        // 10.8 to 11.3.
        while (x > p.x - minRadius) {
            x = zn::Random::Range(p.x - maxRadius, p.x + maxRadius);
            if (x >= p.x + minRadius) break;
        }
        // A long sideways move, such as crossing over her, stays at the current target height; a
        // short one goes down to the low height.
        const float y = std::abs(x - self.x) > minRadius ? TargetPosition.y : low;
        TargetPosition = {x, y, 0};
    } else {
        TargetPosition = zn::Vec3(0);
    }
    TargetPosition.z = 0;
}

// Yaw 0 faces right and 180 left. At 20 a frame a full turn takes 9 frames, and the limits stop it
// from overshooting.
void RobotCtr::UpdateForward() {
    m_Forward = player_forward;
    float y = Owner().Euler().y;
    y = player_forward ? std::max(0.f, y - kTurnPerFrame) : std::min(180.f, y + kTurnPerFrame);
    Owner().SetEuler({0, y, 0});
}

// Follows her Torch status. The light is set in each frame, but the motion changes only when the
// status does, so the clip is not restarted all the time.
void RobotCtr::CheckStatus() {
    const auto* holder = player ? player->GetComponent<CharInstanceModel>() : nullptr;
    zn::SceneObject* light = Owner().FindChild("light");
    if (holder && holder->IsHaveCurrentStatus(Model::Entity::StatusFuncType::Torch)) {
        if (light) light->SetActive(true);
        if (!m_isLightState) {
            m_isLightState = true;
            PlayMotion(RobotState::LightState);
        }
    } else {
        if (light) light->SetActive(false);
        if (m_isLightState) {
            // Must be cleared before EndMotion, which would otherwise play the light motion again.
            m_isLightState = false;
            EndMotion();
        }
    }
}
