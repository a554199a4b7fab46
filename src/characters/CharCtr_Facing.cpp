// Facing right or left: turn delays, turn locks and the run-turn of bosses.
#include <cmath>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharParts.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"

using Model::Entity::CharType;
using Model::Entity::SpeciesType;

namespace {

// Monsters turn after a short delay, which the hardest difficulties shorten.
constexpr float kTurnDelay = 0.6f;
constexpr float kHardTurnDelay = 0.1f;
const zn::Vec3 kFacingRight{0, 0, 0};
const zn::Vec3 kFacingLeft{0, -180, 0};

// Half up: the integer above when the fraction is at least 0.5.
int RoundHalfUp(float v) { return static_cast<int>(std::floor(v + 0.5f)); }
// Without a roleEntity this is false, so callers that single out ordinary roles test roleEntity as
// well.
bool IsBoss(const CharCtr& c) { return c.roleEntity && c.roleEntity->Type == CharType::Boss; }
bool HardDifficulty() {
    const auto game = Model::DAL::StatusManager::Instance().GStatus;
    if (!game) return false;
    using Model::InstanceModel::DifficultType;
    const DifficultType d = game->NewDifficultyType;
    return d == DifficultType::A || d == DifficultType::S || d == DifficultType::SS;
}
void ShowFacing(CharCtr& c, bool right) { c.Owner().SetLocalEuler(right ? kFacingRight : kFacingLeft); }

}  // namespace

// Returns true when the requested side is accepted and false when the request is refused or adds
// nothing. Without isAtOnce only the IsCharForword flag changes; the model keeps its rotation
// until a call with isAtOnce or, for a boss, a run-turn brings it round.
bool CharCtr::SetCharForword(bool isCharForword, bool isAtOnce, bool isSkillEvent, bool changeAngle) {
    CharStatesParams& s = *m_CharStatesParams;
    const bool same = isCharForword == s.IsCharForword;
    // A skill event gets past the timed lock but not past a run-turn. While locked, asking at once
    // for the side already flagged completes a running run-turn.
    if ((!isSkillEvent && s.m_ForbidChangeForwardTime > 0) || m_IsRunTurning) {
        if (same && isAtOnce) {
            FinishRunTurn(true);
            return true;
        }
        return same;
    }
    if (!isSkillEvent && roleEntity && !roleEntity->NeedTurn) return false;
    if (!isAtOnce && roleEntity && !IsBoss(*this)) {
        // Leaving here keeps repeated requests for the same side from starting the delay over.
        if (same) return false;
        s.m_ForwardTurnTime = HardDifficulty() ? kHardTurnDelay : kTurnDelay;
    }
    s.IsCharForword = isCharForword;
    if (!isAtOnce) return true;

    // The turn is shown now, so a delay left running would make isPlayRurnTurn report a turn that
    // is over.
    s.m_ForwardTurnTime = 0;
    // The rotation is written only when it differs. Left is tested on the rounded magnitude, so
    // -180, 180 and 179.6 all count as already turned.
    if (isCharForword) {
        if (changeAngle && Owner().LocalEuler() != kFacingRight) ShowFacing(*this, true);
    } else if (changeAngle && RoundHalfUp(std::abs(Owner().LocalEuler().y)) != 180) {
        ShowFacing(*this, false);
    }
    return true;
}

// With isRunTurn the model takes the flagged side; without it the turn is undone and the flag goes
// back to the opposite side.
void CharCtr::FinishRunTurn(bool isRunTurn) {
    if (!m_IsRunTurning) return;
    // This must be cleared before SetCharForword below, which refuses a change of side while it is
    // set.
    m_IsRunTurning = false;
    PlayAnimator(ASNH::StandBy, 0, 0);
    if (isRunTurn)
        ShowFacing(*this, m_CharStatesParams->IsCharForword);
    else
        SetCharForword(!m_CharStatesParams->IsCharForword, true, false, true);
}

void CharCtr::PlayRunTurnMotion(bool isPlayMotion) {
    CharStatesParams& s = *m_CharStatesParams;
    if (!isPlayMotion) {
        // Passing the current flag makes this a request for the same side, which SetCharForword
        // accepts even during a run-turn, by finishing it.
        SetCharForword(s.IsCharForword, true, false, true);
        return;
    }
    if (Owner().CompareTag("NPC") && s.m_InSkill) return;
    if (s.m_bSleepStatus) return;
    if (roleEntity && !IsBoss(*this)) return;
    const float y = Owner().LocalEuler().y;
    // The cast drops the fraction, so angles between -1 and 1 count as facing right and need no
    // turn.
    if (s.IsCharForword && static_cast<int>(y) == 0) return;
    if (!s.IsCharForword && RoundHalfUp(std::abs(y)) == 180) return;

    if (Owner().CompareTag("Player")) {
        ShowFacing(*this, s.IsCharForword);
        return;
    }
    const zn::Animator* anim = AnimatorOf(*this);
    if (anim && anim->GetCurrentStateInfo().nameHash == ASNH::RunTurn02) return;
    // From here the model keeps its old side and SetCharForword refuses the other one until
    // FinishRunTurn clears this flag.
    m_IsRunTurning = true;
    if (CharSkillCtr* skills = SkillsOf(*this)) skills->OnSkillEnds(std::nullopt, false, false, true);
    PlayAnimator(ASNH::RunTurn02, 0, 0);
}

bool CharCtr::isPlayRurnTurn() {
    const CharStatesParams& s = *m_CharStatesParams;
    if (m_IsRunTurning || s.m_ForwardTurnTime > 0) return true;
    // Past this point only a boss tagged NPC that can turn remains; it also counts as turning
    // while its model disagrees with its flag.
    if (!roleEntity || !roleEntity->NeedTurn || roleEntity->Species == SpeciesType::Plant || !IsBoss(*this) ||
        !Owner().CompareTag("NPC"))
        return false;
    const float y = Owner().Euler().y;
    if (s.IsCharForword && static_cast<int>(y) != 0) return true;
    if (!s.IsCharForword && RoundHalfUp(y) != 180) return true;
    const zn::Animator* anim = AnimatorOf(*this);
    return anim && anim->GetCurrentStateInfo().nameHash == ASNH::RunTurn02;
}
