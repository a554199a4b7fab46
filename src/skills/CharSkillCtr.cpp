// Starting skills by id and ending them.
#include <algorithm>
#include <string>
#include <vector>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LSkills.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

using Model::Entity::ESkills;
using Model::Entity::StatusFuncType;
using Model::Entity::WeaponType;
using Model::Logic::LBase;
using Model::Logic::LGame;

namespace {

using zn::text::Contains;

// Removes the mark wherever it stands, not just at the tail: "CS_1_End" becomes "CS_1". The search
// starts over after each cut, so a mark formed by joining the two sides goes too.
std::string WithoutEnd(std::string name) {
    for (size_t at = name.find("_End"); at != std::string::npos; at = name.find("_End")) name.erase(at, 4);
    return name;
}

// Splits at "|", keeping empty pieces.
std::vector<std::string> Names(const std::string& list) {
    // "A||B" gives "A", "" and "B". An empty list still gives one empty name, so StartSkill tests
    // the text for emptiness before it calls this.
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t bar = list.find('|'); bar != std::string::npos; bar = list.find('|', from)) {
        out.push_back(list.substr(from, bar - from));
        from = bar + 1;
    }
    out.push_back(list.substr(from));
    return out;
}

// The animator reports a state only as a hash, so the names are hashed to compare; a name has to
// match in full.
bool StateIsOneOf(int state, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [state](const std::string& n) { return zn::Animator::StringToHash(n) == state; });
}

// The idle pose after a skill that ran to its end, by the skill's weapon; the one-shot idles of the weapons
// that have one, else the crouch while Down is held.
float StandbyAfterRealEnd(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::Fencing:
            return 100;
        case WeaponType::DoubleKnife:
            return 200;
        case WeaponType::LongShot:
            return 300;
        case WeaponType::PullingKnife:
            return 400;
        case WeaponType::SwordAndShield:
            return 700;
        default:
            return Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::Down,
                                                         Model::Entity::KeyPressType::Press, false)
                       ? 1.f
                       : 0.f;
    }
}

// Gives 0 without an animator. StartSkill calls it twice, because what it does in between may
// change the state.
int StateOf(const CharCtr& ctr) { return ctr.ani ? ctr.ani->GetCurrentStateInfo().nameHash : 0; }

}  // namespace

// ---- Starting a skill by id ----

namespace {

// SkillBreak and SkillBreak2 fill this by position. The fields must keep the order of those lists:
// swapping two of the bools would still compile and silently exchange their meaning.
struct BreakArgs {
    int skillid;
    bool charForword;
    float disableTime;
    bool isCasted, isqe, isSetKeyCode;
    int CommandID;
    bool isCombo, isReplaceSkill;
};

}  // namespace

static bool StartSkill(CharSkillCtr& self, const BreakArgs& a, bool breakOtherGate);

bool CharSkillCtr::SkillBreak(int skillid, bool charForword, float disableTime, bool isCasted, bool isqe,
                              bool isSetKeyCode, int CommandID, bool isCombo, bool isReplaceSkill) {
    return StartSkill(
        *this, {skillid, charForword, disableTime, isCasted, isqe, isSetKeyCode, CommandID, isCombo, isReplaceSkill},
        true);
}

bool CharSkillCtr::SkillBreak2(int skillid, bool charForword, float disableTime, bool isCasted, bool isqe,
                               bool isSetKeyCode, int CommandID, bool isCombo, bool isReplaceSkill) {
    return StartSkill(
        *this, {skillid, charForword, disableTime, isCasted, isqe, isSetKeyCode, CommandID, isCombo, isReplaceSkill},
        false);
}

// Up to the gate camera's test a refusal leaves at most a new or newly enabled cast record behind.
// After that the facing may change, and the turn or the area check can still refuse. From the NPC
// test on there is no way back: the old skill is ended, unless this is a combo step, and the new
// clip is played.
static bool StartSkill(CharSkillCtr& self, const BreakArgs& a, bool breakOtherGate) {
    auto* holder = self.GetComponent<CharInstanceModel>();
    if (!holder || !holder->RoleStatus) return false;
    const auto role = holder->RoleStatus;

    // A skill without a cast record is refused when it must have one; otherwise it gets one, even if a later
    // check refuses it.
    CharSkillCtr::CastPtr cast;
    // Null entries are passed over, and with two records for one skill the first is used.
    for (const auto& c : *role->SkillCastList)
        if (c && c->SkillID == a.skillid) {
            cast = c;
            break;
        }
    if (!cast && a.isCasted) return false;
    // The row is looked up before a cast record is added, so an unknown id leaves nothing in the
    // role's cast list.
    const auto row = LBase::Get<ESkills>(a.skillid);
    if (!row) {
        if (LGame::ShowLogInfo) zn::Log::Info("CharSkillCtr: no skill row {} to start", a.skillid);
        return false;
    }
    if (!cast) cast = self.AddSkillCasteInfo(*holder, a.skillid, a.CommandID);
    // This is not undone when a later check refuses the start: the skill stays enabled.
    if (a.isReplaceSkill || (a.isqe && !cast->IsEnable)) cast->IsEnable = true;
    const float cost = self.GetSkillEnergyCost(*row);
    if (!cast->IsEnable) return false;

    CharCtr* ctr = self.m_cctr ? self.m_cctr.Get() : self.GetComponent<CharCtr>();
    if (!ctr || !ctr->ani) return false;
    CharStatesParams& s = *ctr->m_CharStatesParams;
    const int state = StateOf(*ctr);
    // Without the right to break others a skill may only break the recovery roll.
    if (breakOtherGate && !row->IsBreakOther && !(row->IsCanBreakUkmei && state == ASNH::Ukemi)) return false;
    // Exactly enough energy will do: with a cost of 30, a CurMP of 30 passes and 29 is refused.
    if (role->CurMP < cost || cast->CurrentCoolingTime > 0) return false;
    if (s.m_JumpCrushWall == 1 || s.m_bSleepStatus) return false;
    // The first list forbids states, the second names the only ones allowed, and an empty list
    // restricts nothing. With CanBreakSkills "A|B" the start works only out of A or B; a state in
    // both lists is refused.
    if (!row->CanNotBreakSkills.empty() && StateIsOneOf(state, Names(row->CanNotBreakSkills))) return false;
    if (!row->CanBreakSkills.empty() && !StateIsOneOf(state, Names(row->CanBreakSkills))) return false;

    // The start ends the gate camera's shake; outside a loaded gate it refuses before it turns the character or changes
    // anything else.
    GamePlayCameraCtr* camera = nullptr;
    if (zn::SceneObject* cameraObj = Model::Logic::LWeather::GateCameraObj.Get())
        camera = cameraObj->GetComponent<GamePlayCameraCtr>();
    if (!camera) {
        if (LGame::ShowLogInfo) zn::Log::Info("CharSkillCtr: no gate camera, skill {} not started", row->ID);
        return false;
    }

    // Saved before the turn below, which may change the facing.
    s.BreakSkillForward = s.IsCharForword;
    // A failed turn refuses the start only for a role that needs turning; other roles start the
    // skill with the facing they have.
    if (!ctr->SetCharForword(a.charForword, true, a.isqe, true) && ctr->roleEntity && ctr->roleEntity->NeedTurn) {
        if (LGame::ShowLogInfo) zn::Log::Info("改变方向失败！{}", s.m_ForbidChangeForwardTime);
        return false;
    }
    // A refusal here does not turn the character back.
    if (row->IsPreCheckArea && !self.IsCheckAreaEnemy(row->IsPreCheckFriendlyObj, row->IsPreCheckKnockDownObj,
                                                      row->PreCheckAreaX, row->PreCheckAreaY)) {
        if (LGame::ShowLogInfo)
            zn::Log::Info("预判范围内无对象,无法执行技能！{}", row->IsPreCheckArea ? "True" : "False");
        return false;
    }

    const bool isNpc = self.Owner().CompareTag("NPC");
    if (isNpc) ctr->FinishRunTurn(false);
    // Taken before the forced move is cancelled and the idle may be played, since either can
    // replace the clip that BreakSkillName is to record below.
    const std::string previousClip = ctr->GetCurrentPlayingAnimationClip();
    ctr->CancelForceMove(true, true);
    if (isNpc) {
        s.m_InSkillBreak = true;
        s.m_SkillBreakName = row->ClipName;
    }
    // The turn-run's end and the cancelled move may have played a state of their own: read it again.
    const int stateNow = StateOf(*ctr);
    if (stateNow == ASNH::Interupt0 || stateNow == ASNH::Interupt1 || stateNow == ASNH::Knockback0 ||
        stateNow == ASNH::Knockback1 || stateNow == ASNH::KnockbackEnd0 || stateNow == ASNH::KnockbackEnd1)
        ctr->PlayAnimator(ASNH::StandBy);
    // Has to come before OnSkillEnds, which reads it. Started with command 7 over a skill of
    // command 3, the 7 stays pending and the combo list becomes just 7. If the old skill's cast
    // has command 7 as well, OnSkillEnds clears the pending value and does not seed the list.
    if (a.CommandID > 0 && self.Owner().CompareTag("Player")) self.BreakComboSkillCommand = a.CommandID;
    // A combo step skips this, so the areas, effects and sounds of the step before are not removed
    // here.
    if (!a.isCombo) self.OnSkillEnds(std::nullopt, true, false, false);
    // Set after OnSkillEnds, which puts this time to 0 for the current player when not
    // interrupted; set earlier, the value could be lost.
    s.m_DisableLastTime = a.disableTime;
    if (a.isSetKeyCode && cast->CommandID > 0)
        if (auto* player = self.GetComponent<PlayerController>()) player->SetCurrentKeyCode(cast->CommandID);
    // OnSkillEnds has just cleared the flag, so it can be raised only now.
    self.SetInSkill(true);
    if (a.isqe) s.m_ForbidChangeForwardTime = 0.1f;
    // A clip without "CS" in its name does not count as a skill here; the last noted skill name is
    // used in its place.
    s.BreakSkillName = Contains(previousClip, "CS") ? previousClip : s.m_PreSkillName;
    // Holds the animator's normalized time, not a frame number, and must be read before
    // PlayAnimator asks for the new state.
    s.BreakSkillFrame = ctr->ani->GetCurrentStateInfo().normalizedTime;
    camera->SetCameraShake(0, 0, 0, 0.5f);
    ctr->PlayAnimator(zn::Animator::StringToHash(row->ClipName), 0, 0);
    return true;
}

// ---- Ending a skill ----

void CharSkillCtr::OnSkillEnds(const std::optional<std::string>& ClipName, bool isDestory, bool isRealSkillEnd, bool) {
    // After the last step of a chain, commands still waiting are dropped, so they do not run once
    // the skill is over.
    if (CurrentCastIsLastCombo) SkillCommandCache.clear();
    CharCtr* ctr = m_cctr ? m_cctr.Get() : GetComponent<CharCtr>();
    CharStatesParams* s = ctr ? ctr->m_CharStatesParams.get() : nullptr;
    // Cleared only by the end clip of that very skill: with m_DeadSkill "X" the name has to be
    // "X_End".
    if (s && ClipName && !ClipName->empty() && *ClipName == s->m_DeadSkill + "_End") s->m_DeadSkill.clear();
    SetInSkill(false);

    auto* holder = GetComponent<CharInstanceModel>();
    if (ctr) {
        // The skill is the one whose state plays now, not the one named.
        const std::string key = WithoutEnd(ctr->GetCurrentPlayingAnimationClip()) + "_" + ctr->m_RoleName;
        const auto& motions = Model::Logic::LSkills::AllMotionList(false);
        // Skills are keyed by clip and role: the playing clip "CS_1_End" of role "R" is looked up
        // as "CS_1_R". When nothing matches, the idle pose and the pending break command stay as
        // they are.
        const auto it = motions.find(key);
        if (it != motions.end() && it->second && holder && holder->RoleStatus) {
            const auto& skill = it->second;
            CastPtr cast;
            for (const auto& c : *holder->RoleStatus->SkillCastList)
                if (c && c->SkillID == skill->ID) {
                    cast = c;
                    break;
                }
            // An air skill is marked as used up only when no start by id is pending.
            if (cast && cast->CastRange == Model::Entity::SpaceRange::Air && BreakComboSkillCommand == 0)
                s->JumpOneSkillChr = true;
            // An end that is not real gives pose 0 whatever the weapon.
            ctr->SetStandbyState(isRealSkillEnd ? StandbyAfterRealEnd(skill->WeaponType) : 0.f, 0.f);
            // The skill that the pending command belongs to has now ended itself, so the command
            // is done and must not seed the combo list below.
            if (BreakComboSkillCommand != 0 && cast && cast->CommandID == BreakComboSkillCommand)
                BreakComboSkillCommand = 0;
        }
    }

    // A chain broken into by a skill started by id goes on from that skill's command.
    auto* animator = ctr && ctr->ani ? ctr->ani.Get() : GetComponent<zn::Animator>();
    if (animator && animator->IsActiveAndEnabled() && animator->Controller && BreakComboSkillCommand != 0) {
        // The old keys are replaced, not extended: keys 1 and 2 with command 7 pending leave only
        // 7, and the next key is matched after that.
        ComboCommandList.clear();
        ComboCommandList.emplace_back(BreakComboSkillCommand, s && s->m_FloatPara == 1);
    }

    // Areas named with "JN" and friendly areas outlive the skill.
    for (AreaDetectionCtr* area : Owner().GetComponentsInChildren<AreaDetectionCtr>())
        if (!Contains(area->Owner().Name(), "JN") && !area->m_IsFriendlyEvent) area->DestoryArea();
    // A character with this status keeps its obstacle effects past the end of the skill, and
    // without an instance model they are left alone too.
    if (holder && !holder->IsHaveCurrentStatus(StatusFuncType::ReboundKnife))
        for (TriggerObstacleEffectCtr* obstacle : Owner().GetComponentsInChildren<TriggerObstacleEffectCtr>())
            SkillAreaPoolManager::Destroy(obstacle->OwnerRef());

    // With no clip name the skill is found by the state now playing. That is why StartSkill ends
    // the old skill before it plays the new clip: the other way round, the new skill's effects
    // could be the ones removed.
    RemoveSkillEffect(ClipName, isDestory, isRealSkillEnd);
    if (ctr && OwnerRef() == Model::Logic::LPlayerStatus::GetCurrentPlayer() && !ctr->IsInterrupt())
        s->m_DisableLastTime = 0;
}

void CharSkillCtr::RemoveSkillEffect(const std::optional<std::string>& ClipName, bool IsInterrupt,
                                     bool isRealSkillEnd) {
    CharCtr* ctr = m_cctr ? m_cctr.Get() : GetComponent<CharCtr>();
    if (!ctr) return;
    // The first lookup strips the end mark and finds the skill itself; the second, further down,
    // keeps it. For "CS_1_End" the effects of "CS_1" go first, then those listed under "CS_1_End".
    const int id = GetCurrentSkillID(ClipName, false);
    if (id == 0) return;
    ctr->RemoveSkillEndEffectByType(id, 3);
    // Mind the flags: RemoveEffect is given the real end first and the interruption second,
    // RemoveSoundEffect the other way round.
    ctr->RemoveEffect(id, isRealSkillEnd, IsInterrupt);
    ctr->RemoveSoundEffect(id, IsInterrupt, isRealSkillEnd);
    if (!ClipName || ClipName->empty()) return;
    const int endId = GetCurrentSkillID(ClipName, true);
    ctr->RemoveEffect(endId, isRealSkillEnd, IsInterrupt);
    ctr->RemoveSoundEffect(endId, IsInterrupt, isRealSkillEnd);
}

void CharSkillCtr::OnLateFrame() {
    if (LGame::IsStop || !SkillCastList || SkillCastList->empty() || Contains(Owner().Name(), "_Caster")) return;
    CharCtr* ctr = m_cctr.Get();
    zn::Animator* animator = ctr && ctr->ani ? ctr->ani.Get() : GetComponent<zn::Animator>();
    if (!animator) return;
    // The animator gets the value that stands after the frame's work. When one skill ends and the
    // next starts within a frame, InSkill drops and rises again, and this call passes on only
    // true.
    animator->SetBool(APNH::InSkill, InSkill);
    IsBreakSkill = false;
}

void CharSkillCtr::OnDisable() {
    // With both flags false this counts neither as an interruption nor as a real end, so a skill
    // found in the motion list leaves the idle pose at 0.
    if (GetComponent<zn::Animator>()) OnSkillEnds(std::nullopt, false, false, false);
}

// ---- Queries ----

int CharSkillCtr::GetCurrentSkillID(const std::optional<std::string>& ClipName, bool isEnd) {
    if (!GetComponent<CharInstanceModel>()) return 0;
    CharCtr* ctr = m_cctr ? m_cctr.Get() : GetComponent<CharCtr>();
    if (!ctr) return 0;
    const std::string roleName = ctr->GetRealRoleName();
    zn::Animator* animator = ctr->ani ? ctr->ani.Get() : GetComponent<zn::Animator>();
    // An inactive animator gives 0 even when the caller names a clip.
    if (!animator || !animator->IsActiveAndEnabled()) return 0;
    std::string name = ClipName && !ClipName->empty()
                           ? *ClipName
                           : Utility::GetAnimatorCurrentStateName(animator, animator->GetCurrentStateInfo());
    // Both "CS" and "End" must be in the name, so "Run_End" keeps its ending. With isEnd true
    // nothing is stripped and the end clip is looked up under its own name.
    if (Contains(name, "CS") && Contains(name, "End") && !isEnd) name = WithoutEnd(name);
    const auto& motions = Model::Logic::LSkills::AllMotionList(false);
    // The key uses the real role name, while OnSkillEnds builds its key from m_RoleName; the two
    // lookups can differ when those names do.
    const auto it = motions.find(name + "_" + roleName);
    return it != motions.end() && it->second ? it->second->ID : 0;
}

std::string CharSkillCtr::GetCurrentPlayingAnimationClip() {
    auto* animator = GetComponent<zn::Animator>();
    if (!animator) {
        if (LGame::ShowLogInfo) zn::Log::Info("CharSkillCtr: no animator found on {}", Owner().Name());
        return {};
    }
    return Utility::GetAnimatorCurrentStateName(animator, animator->GetCurrentStateInfo());
}

double CharSkillCtr::GetCurrentSkillCastCoolingTime(const std::string& roleName, int skillID, int emphasisID) {
    // An emphasis replaces the skill's own value altogether. If its row is missing the answer is
    // 0, without falling back on the skill.
    if (emphasisID != 0) {
        const auto emphasis = LBase::Get<Model::Entity::ESkillEmphasis>(emphasisID);
        return emphasis ? emphasis->NewSkillCoolingTime : 0;
    }
    // Some roles have their skills listed under a related role; without a relation the name itself
    // is used.
    const std::string owner = Model::Logic::LPlayerStatus::GetSkillRelatedRoleName(roleName).value_or(roleName);
    for (const auto& skill : Model::Logic::LObjectIndex::ListSkillByCharName(owner))
        if (skill && skill->ID == skillID) return skill->SkillCoolingTime;
    // A skill that is not in this role's list looks the same to the caller as one without a
    // cool-down.
    return 0;
}
