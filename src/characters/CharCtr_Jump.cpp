// The jump impulse, its decay while the input is held, landing and the wall-jump flag.
#include <string>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharParts.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventsAct.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;

namespace {

// Held jump input renews the impulse in this many steps at most.
constexpr int kMaxHeldSteps = 21;
constexpr float kJumpSpeed = 11.2f;
// Second and third jumps start at 0.8 of 11.2, which is 8.96.
constexpr float kAirJumpShare = 0.8f;

bool IsJumpState(int state) {
    return state == ASNH::Jump1 || state == ASNH::Jump2 || state == ASNH::Jump3 || state == ASNH::Jump4;
}

}  // namespace

// Opens a new jump for UpdateJump and clears the vertical speed, so a fall in progress does not
// carry into it. The frame number kept here is what GetJumpFrameCount measures from.
void CharCtr::InitJumpState() {
    CanAddForce = true;
    CurrentJumpPressAddForceFrameCount = 0;
    CurrentJumpAutoOnceAddForceFrameCount = 0;
    InitJumpFrameCount = static_cast<int>(zn::Time::FrameCount());
    if (zn::Rigidbody* rigid = BodyOf(*this)) {
        const zn::Vec3 v = rigid->Velocity();
        SetVelocity(v.x, 0, v.z);
    }
}

// A tap gives one impulse; holding the input renews it, a little weaker each step, until the input is let go.
void CharCtr::UpdateJump() {
    const zn::Animator* anim = AnimatorOf(*this);
    if (!anim) return;
    if (!IsJumpState(anim->GetCurrentStateInfo().nameHash) && !m_CharStatesParams->m_InSkill) return;
    // Once closed, this stays closed until InitJumpState, so letting go and pressing again in the
    // air does not renew the impulse.
    if (!CanAddForce) return;

    ++CurrentJumpAutoOnceAddForceFrameCount;
    if (Model::Logic::InputManager::HaveInput(InputCode::Jump, KeyPressType::Press, true)) {
        ++CurrentJumpPressAddForceFrameCount;
        // Held steps 1 to 21 renew the impulse and step 22 closes it.
        if (CurrentJumpPressAddForceFrameCount > kMaxHeldSteps)
            CanAddForce = false;
        else
            AddJumpVelocity();
    } else if (CurrentJumpAutoOnceAddForceFrameCount <= 1) {
        // The first step gives an impulse even if the input is already up, so a very short tap
        // still jumps, at the full 11.2 because no held step was counted.
        AddJumpVelocity();
    } else {
        CanAddForce = false;
    }
}

void CharCtr::AddJumpVelocity() {
    zn::Rigidbody* rigid = BodyOf(*this);
    if (!rigid) return;
    const float n = static_cast<float>(CurrentJumpPressAddForceFrameCount);
    // The loss grows with the square of the held steps: step 1 gives about 11.19, step 10 about
    // 10.29 and step 21 about 7.19.
    float v = n * (n * -0.2f) / 22.f + kJumpSpeed;
    if (!(v > 0)) v = 0;
    const zn::Vec3 now = rigid->Velocity();
    const int jumps = m_CharStatesParams->m_JumpTimes;
    // The vertical speed is replaced, not added to, so renewing it cannot pile up. Any other jump
    // count leaves the body alone.
    if (jumps == 1)
        SetVelocity(now.x, v, now.z);
    else if (jumps == 2 || jumps == 3)
        SetVelocity(now.x, kAirJumpShare * v, now.z);
}

int CharCtr::GetJumpFrameCount() const { return static_cast<int>(zn::Time::FrameCount()) - InitJumpFrameCount; }

// Landing. A skill that lands plays its closing part as a skill, or gives way to the landing pose.
void CharCtr::SetJumpState(bool InJumpping, int JumpTimes) {
    CharStatesParams& s = *m_CharStatesParams;
    s.SetJumping(InJumpping);
    s.m_JumpTimes = JumpTimes;
    // Only a call with no jump and a count of 0 is a landing; the others just record the state.
    if (InJumpping || JumpTimes != 0) return;

    zn::Animator* anim = AnimatorOf(*this);
    if (!anim) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{} has no animation state machine", Owner().Name());
        return;
    }
    CharSkillCtr* skills = SkillsOf(*this);
    if (!skills) return;

    // Read before anything below ends the skill or starts another animation, since either could
    // change the clip.
    const std::string clip = GetCurrentPlayingAnimationClip();
    const bool skillClip = clip.find("CS_") != std::string::npos;
    const auto endSkill = [skills] { skills->OnSkillEnds(std::nullopt, false, false, true); };
    if (s.m_InSkill) {
        if (skillClip) {
            const auto row = Model::Logic::LObjectIndex::GetSkillByClipName(clip);
            // A clip CS_x goes on to CS_x_End; a name that already contains _End is not extended
            // again.
            if (row && clip.find("_End") == std::string::npos && !row->GroundNotInterrupted) {
                PlayAnimator(zn::Animator::StringToHash(clip + "_End"));
                endSkill();
                // Ending the skill comes first, then the flag is raised again so that the closing
                // part still counts as a skill.
                skills->SetInSkill(true);
            }
            // Tested separately from the closing part, so a row that asks for both ends in the
            // landing pose.
            if (row && row->IsTouchGroundToStandby) {
                endSkill();
                PlayAnimator(ASNH::Landing2);
            }
        }
    } else if (anim->GetCurrentStateInfo().nameHash == ASNH::FloatKnockdown) {
        // Landing from a knockdown outside a skill adds a disable first, whether or not a skill
        // clip is playing.
        SkillEventsAct::AddDisableToChar(OwnerRef(), 1);
        if (skillClip) {
            const auto row = Model::Logic::LObjectIndex::GetSkillByClipName(clip);
            if (row && row->IsTouchGroundToStandby) {
                endSkill();
                PlayAnimator(ASNH::Landing2);
            }
        }
    } else {
        // An ordinary landing also goes through the skill end, even though no skill is flagged.
        endSkill();
    }
    s.m_IsContinueJump = false;
}

void CharCtr::SetJumpFromWallState(int b) { m_CharStatesParams->m_JumpFromWall = b; }
