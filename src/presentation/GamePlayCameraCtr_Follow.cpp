/*
 * Works out where the rig should stand for the followed character and moves it there, at once or
 * smoothly. FollowPosition builds a candidate from her position, the lead offset, the look offset
 * and the depth, then casts a ray from it to find camera blocks that hold or replace x and y. It
 * also rewrites the lead offsets, so calling it is not a mere query. The physics step glides
 * towards the result, while the first frame and the end of gate loading jump to it.
 */
#include <cmath>

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/GamePlayCameraCtr.h"

namespace {

// Positions closer than 0.00001 count as the same.
bool Same(zn::Vec3 a, zn::Vec3 b) {
    const zn::Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// Layers 0 (ground) and 22 (camera blocks).
constexpr int kBlockMask = 0x400001;
// Length of the ray cast from the candidate position along positive z.
constexpr float kBlockReach = 2.5f;

CharCtr* TargetCtr(const zn::Ref<zn::SceneObject>& target) {
    zn::SceneObject* o = target.Get();
    return o ? o->GetComponent<CharCtr>() : nullptr;
}

// Missing state parameters count as facing forward.
bool FacesForward(CharCtr& ctr) {
    const auto& params = ctr.GetCharStateParams();
    return !params || params->IsCharForword;
}

}  // namespace

void GamePlayCameraCtr::OnFirstFrame() {
    // The resting lead is the offset the rig was made with: taken before the first snap, which moves the offset
    // to her side (or to nothing, before the resting lead is known).
    OldOffsetX = m_MiddleOffset.x;
    FollowStep(true, zn::Time::Delta());
}

void GamePlayCameraCtr::OnStep() {
    // An animation shot owns the rig until it is cancelled.
    if (IsAnimatorControl) return;
    FollowStep(false, zn::Time::Delta());
}

void GamePlayCameraCtr::CameraFollowStart() {
    const zn::Vec3 p = FollowPosition();
    if (Same(p, zn::Vec3(0))) return;
    // A result other than zero means that the target was found, so it can be dereferenced here.
    m_CurrentTargetPosition = m_TargetTransform->Position();
    if (!Same(Owner().Position(), p)) Owner().SetPosition(p);
}

zn::Vec3 GamePlayCameraCtr::FollowPosition() {
    CharCtr* ctr = TargetCtr(m_TargetTransform);
    if (!ctr) return zn::Vec3(0);
    zn::SceneObject& target = *m_TargetTransform;
    const float d = static_cast<float>(m_Distance);
    const float a = static_cast<float>(m_Angle);
    const float k = (d / 1000.f) * (d / 1000.f);
    // The angle term is taken as radians as it stands.
    const float rad = a / 360.f * 2.f;
    // With m_Distance 3000 and m_Angle 18, k is 9 and rad is 0.1, which puts the rig about 0.9
    // above and 8.96 in front of the target on negative z.
    const zn::Vec3 depth(0, k * std::sin(rad), -k * std::cos(rad));

    const bool forward = FacesForward(*ctr);
    // The lead changes sides with her facing: a resting x of 0.25 becomes -0.25 when she faces
    // back.
    const float restX = forward ? OldOffsetX : -OldOffsetX;
    const zn::Vec3 keptOffset = m_CurrentMiddleOffset;
    const zn::Vec3 targetPos = target.Position();
    // While she stands still the ray is cast with the offset left by the previous call.
    if (!Same(targetPos, m_CurrentTargetPosition)) {
        m_CurrentTargetPosition = targetPos;
        m_CurrentMiddleOffset =
            forward ? m_MiddleOffset : zn::Vec3(-m_MiddleOffset.x, m_MiddleOffset.y, m_MiddleOffset.z);
    }
    const zn::Vec3 candidate = targetPos + m_CurrentMiddleOffset + CurrentCameraOffset + depth;
    const auto hits = zn::Physics::RaycastAll(candidate, zn::Vec3(0, 0, 1), kBlockReach, kBlockMask, false);
    if (hits.empty()) {
        m_MiddleOffset = zn::Vec3(restX, m_MiddleOffset.y, m_MiddleOffset.z);
        m_CurrentMiddleOffset = m_MiddleOffset;
        // Built anew, since the offset has just been set to the resting lead and may differ from
        // the one the candidate used.
        return targetPos + m_CurrentMiddleOffset + CurrentCameraOffset + depth;
    }

    // Undoes the change made for the candidate. It lasts only if no hit has a living object;
    // otherwise the loop sets the offset again.
    m_CurrentMiddleOffset = keptOffset;
    float x = candidate.x;
    float y = candidate.y;
    const zn::Vec3 rig = Owner().Position();
    // Blocks add up per axis: one may fix x and another y, and where two set the same axis the
    // later hit wins. The lead offset comes from the last living block.
    for (const zn::RaycastHit& hit : hits) {
        zn::SceneObject* block = hit.object.Get();
        if (!block) continue;
        const zn::Vec3 c = block->Position();
        // Edges come from the centre and half the local scale: a block at x 10 with scale 4 has
        // its left edge at 8 and its right edge at 12.
        const zn::Vec3 half = block->LocalScale() * 0.5f;
        const std::string& tag = block->Tag();
        float offsetX = 0;
        if (tag == "CameraBlockYStop") {
            offsetX = restX;
            // Only the height is frozen at the rig's own; x still follows the candidate, so the
            // lead is kept.
            y = rig.y;
        } else if (tag == "CameraBlockYStopTop") {
            offsetX = restX;
            y = c.y + half.y;
        } else if (tag == "CameraBlockYStopBottom") {
            offsetX = restX;
            y = c.y - half.y;
        } else if (tag == "CameraBlockXStop") {
            offsetX = restX;
            x = rig.x;
        } else if (tag == "CameraBlockXStopLeft") {
            // The x now comes from the block's edge, so the lead falls to 0, as in the corner
            // cases below.
            x = c.x - half.x;
        } else if (tag == "CameraBlockXStopRight") {
            x = c.x + half.x;
        } else if (tag == "CameraBlockStopLeftBottom") {
            x = c.x - half.x;
            y = c.y - half.y;
        } else if (tag == "CameraBlockStopRightBottom") {
            x = c.x + half.x;
            y = c.y - half.y;
        } else if (tag == "CameraBlockStopRightTop") {
            x = c.x + half.x;
            y = c.y + half.y;
        } else if (tag == "CameraBlockStopLeftTop") {
            x = c.x - half.x;
            y = c.y + half.y;
        } else {
            // Any other tag, which includes untagged ground, holds the rig on both axes.
            x = rig.x;
            y = rig.y;
        }
        m_MiddleOffset = zn::Vec3(offsetX, m_MiddleOffset.y, m_MiddleOffset.z);
        m_CurrentMiddleOffset = m_MiddleOffset;
    }
    return zn::Vec3(x, y, candidate.z);
}

void GamePlayCameraCtr::FollowStep(bool snap, float dt) {
    // A running focus owns the rig, so following waits until the state is Follow again.
    if (!m_TargetTransform || PositionState != CameraPositionChangeState::Follow) return;
    const zn::Vec3 p = FollowPosition();
    if (Same(p, zn::Vec3(0))) return;
    zn::SceneObject& target = *m_TargetTransform;
    m_CurrentTargetPosition = target.Position();
    if (!target.GetComponent<zn::Rigidbody>()) return;
    const zn::Vec3 rig = Owner().Position();
    if (Same(rig, p)) return;
    if (snap) {
        Owner().SetPosition(p);
    } else {
        // The share of the remaining gap covered in this step: 7 at 0.02 s gives 0.14. The clamp
        // makes a long step land on the goal instead of passing it.
        const float tx = std::clamp(m_SmoothX * dt, 0.f, 1.f);
        const float ty = std::clamp(m_SmoothY * dt, 0.f, 1.f);
        Owner().SetPosition(zn::Vec3(zn::Lerp(rig.x, p.x, tx), zn::Lerp(rig.y, p.y, ty), zn::Lerp(rig.z, p.z, tx)));
    }
    preTargetPosition = p;
}
