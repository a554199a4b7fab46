// The in-skill, combo and skill-end hooks.
#include "skills/SkillStateHooks.h"

#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using Model::Logic::Status;

namespace {

// A jump older than this many rendered frames stops dead when a skill starts.
constexpr int kJumpFramesBeforeStop = 30;
constexpr float kTurnTimeInSkill = 0.09f;
constexpr float kTurnTimeAfterSkillEnd = 0.03f;
// Ghost copies play their owner's skills without paying or ending them.
constexpr int kGhostLayer = 10;

// A ghost is known by its layer or by "Goust" anywhere in its object name. That spelling is what
// the test matches, so objects must be named with it.
bool IsGhost(const zn::SceneObject& obj) {
    return obj.Layer() == kGhostLayer || obj.Name().find("Goust") != std::string::npos;
}

// Cuts out each "_End", searching again from the start after every cut, so text that joins into a
// new "_End" goes too. "Slash_End" gives "Slash", and a name without the mark comes back
// unchanged.
std::string WithoutEnd(std::string name) {
    for (size_t at = name.find("_End"); at != std::string::npos; at = name.find("_End")) name.erase(at, 4);
    return name;
}

}  // namespace

// ---- In-skill ----

void SkillAnimatorStateTrigger::OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo&) {
    if (LGame::IsStop) return;
    if (auto* skill = animator.Owner().GetComponent<CharSkillCtr>()) skill->SetInSkill(true);
}

void SkillAnimatorStateTrigger::OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo&) {
    if (LGame::IsStop) return;
    if (auto* skill = animator.Owner().GetComponent<CharSkillCtr>()) skill->SetInSkill(false);
}

// ---- The skill's main state ----

void SkillComboTrigger::OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    zn::SceneObject& obj = animator.Owner();
    if (LGame::IsStop || IsGhost(obj)) return;
    CharCtr* ctr = obj.GetComponent<CharCtr>();
    // A count of 30 keeps the jump's velocity; 31 is the first that stops it.
    if (ctr && ctr->GetJumpFrameCount() > kJumpFramesBeforeStop) ctr->SetVelocity(0, 0, 0);
    if (auto* skill = obj.GetComponent<CharSkillCtr>()) skill->SetInSkill(true);

    // The state charges its own cost; the start checked the row's, which may differ.
    if (animator.Speed > 0) {
        // Starts again from the full cost on each entry, since the field still holds the reduced
        // amount of the entry before.
        m_currentEnergyCost = static_cast<float>(m_EnergyCost);
        const std::string name = Utility::GetAnimatorCurrentStateName(&animator, state);
        const auto row = Model::Logic::LObjectIndex::GetSkillByClipName(name);
        // Without a skill row nothing is charged or counted, and the turning time further down is
        // not set either. The in-skill flag is already on by then.
        if (!row) {
            if (LGame::ShowLogInfo) zn::Log::Info("{} not skill config!", name);
            return;
        }
        const zn::Ref<zn::SceneObject> self = animator.OwnerRef();
        auto* holder = obj.GetComponent<CharInstanceModel>();
        if (m_EnergyCost > 0) {
            // When this returns true the cast is free, and the derate is not looked at.
            if (Status::TriggerEnergyConservation(self, row->ID, false)) {
                m_currentEnergyCost = 0;
            } else {
                float derate = 0;
                if (holder && holder->IsHaveCurrentStatus(StatusFuncType::SkillEnergyDerate))
                    derate = Status::GetSkillEnergyDeratePerent(self, row->ID);
                // The derate is a fraction of the cost: 0.25 turns a cost of 40 into 40 * 0.75 =
                // 30. Without the status it stays 0 and the full cost is charged.
                m_currentEnergyCost *= 1.f - derate;
            }
        }
        if (holder && holder->RoleStatus) {
            // Only the first record with this skill's ID is counted. A skill without a record is
            // still charged below.
            for (const auto& cast : *holder->RoleStatus->SkillCastList)
                if (cast && cast->SkillID == row->ID) {
                    cast->CastCount += 1;
                    break;
                }
            // Holds what this cast really cost, after reductions, under the skill's ID.
            holder->skillInfoList[row->ID] = m_currentEnergyCost;
            // Energy may go below 0 here.
            holder->RoleStatus->CurMP -= m_currentEnergyCost;
        }
        // Energy drops by the unrounded float, while the trigger is given a whole number. It is
        // called for a free cast too, with 0.
        const int paid = zn::ToInt(m_currentEnergyCost);
        Status::TriggerMoreEnergyConsume(self, paid, false, paid);
        // An NPC using a back skill is turned by where the player stands: the first argument is
        // true when the player's x is the greater one.
        if (ctr && obj.CompareTag("NPC") && row->IsBackSkill)
            if (zn::SceneObject* player = Model::Logic::LPlayerStatus::GetCurrentPlayer().Get())
                ctr->SetCharForword(player->Position().x > obj.Position().x, true, false, true);
    }
    // This part also runs when the animator's speed is 0 or less, where the charging above is
    // skipped.
    if (ctr) {
        ctr->m_ChangeForwordInSkillLastTime = kTurnTimeInSkill;
        // The break flag is dropped once the animator's current state is the one named by
        // m_SkillBreakName; state names are compared as hashes.
        CharStatesParams& s = *ctr->m_CharStatesParams;
        if (s.m_InSkillBreak &&
            animator.GetCurrentStateInfo().nameHash == zn::Animator::StringToHash(s.m_SkillBreakName))
            s.m_InSkillBreak = false;
    }
}

// The main state does its work on entry.
void SkillComboTrigger::OnStateUpdate(zn::Animator&, const zn::AnimatorStateInfo&) {}
void SkillComboTrigger::OnStateExit(zn::Animator&, const zn::AnimatorStateInfo&) {}

// ---- The skill's end state ----

void SkillEndTrigger::OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    zn::SceneObject& obj = animator.Owner();
    // The hook keeps its fields between entries, so the mark of the last run must go, or
    // OnStateExit would take this skill as already ended.
    IsEndExcuted = false;
    auto* skill = obj.GetComponent<CharSkillCtr>();
    if (skill) skill->CurrentStateInSkillEnd = true;
    // Kept in the field because OnStateUpdate and OnStateExit pass this name on when they end the
    // skill.
    m_Clipname = Utility::GetAnimatorCurrentStateName(&animator, state);
    const auto row = Model::Logic::LObjectIndex::GetSkillByClipName(m_Clipname);
    // The row is looked up by the end state's own name, which no skill row carries, so the window opens here
    // for every skill, a charge's too.
    if (skill && (!row || !row->IsPowerStorage)) skill->CurrentStateCanCombo = true;
    CharCtr* ctr = obj.GetComponent<CharCtr>();
    if (ctr) {
        CharStatesParams& s = *ctr->m_CharStatesParams;
        // A part match is enough, so a stored "Guard" is cleared by "Guard_End". An empty stored
        // name matches as well, and clearing it changes nothing.
        if (m_Clipname.find(s.m_CurrentDefendSkill) != std::string::npos) s.m_CurrentDefendSkill.clear();
    }
    // The end state's name is cut back first, so the waiting time is triggered under the name
    // without "_End".
    Status::TriggerReplaceSkillWaitingTime(animator.OwnerRef(), WithoutEnd(m_Clipname));
    if (ctr && ctr->m_CharStatesParams->m_FloatPara == 0) ctr->SetVelocity(0, 0, 0);
    // Checks the end position at once instead of a frame later. It has to come last, as it relies
    // on the reset mark and on m_Clipname.
    OnStateUpdate(animator, state);
}

void SkillEndTrigger::OnStateUpdate(zn::Animator& animator, const zn::AnimatorStateInfo&) {
    zn::SceneObject& obj = animator.Owner();
    if (IsGhost(obj)) return;
    // Normalized time counts in clip lengths, so the default of 0.5 is reached halfway through the
    // clip.
    if (animator.GetCurrentStateInfo().normalizedTime < m_SkillEndPos) return;
    // Tells OnStateExit that the end position was reached, so that leaving the state does not end
    // the skill a second time.
    IsEndExcuted = true;
    auto* skill = obj.GetComponent<CharSkillCtr>();
    if (!skill) {
        if (LGame::ShowLogInfo) zn::Log::Info("SkillEndTrigger: no CharSkillCtr on {}", obj.Name());
        return;
    }
    // The second argument is false for an end at the set position; OnStateExit passes true for an
    // early one.
    skill->OnSkillEnds(m_Clipname, false, true, true);
}

void SkillEndTrigger::OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo&) {
    zn::SceneObject& obj = animator.Owner();
    auto* skill = obj.GetComponent<CharSkillCtr>();
    if (!skill) {
        if (LGame::ShowLogInfo) zn::Log::Info("SkillEndTrigger: no CharSkillCtr on {}", obj.Name());
        return;
    }
    skill->CurrentStateInSkillEnd = false;
    CharCtr* ctr = obj.GetComponent<CharCtr>();
    // Left before its end time, the skill still ends, at once; unless a skill started by id broke into it.
    if (!IsEndExcuted && (!ctr || ctr->m_CharStatesParams->BreakSkillName != m_Clipname))
        skill->OnSkillEnds(m_Clipname, true, true, true);
    if (ctr) ctr->m_ChangeForwordInSkillLastTime = kTurnTimeAfterSkillEnd;
}
