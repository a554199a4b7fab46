/*
 * Picks the skill a fighting NPC casts next, hands it to the skill controller and starts the
 * pauses between casts. GetEnableSkill is more than a query: it advances the priority index, arms
 * time-outs and updates the rotation fields, so an extra call can change the next choice.
 * NPCSkillAttack records the cast and lowers IsChaseSkillEnd; ProcessSkillEndEvent then starts the
 * matching pause and raises the flag again. DoAiNextCommand runs that end first and chooses
 * afterwards, while CastNPCSkill bypasses the choice.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/status/Status.h"
#include "characters/APNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

using Model::Entity::SpaceRange;
using Skill = NPCFightAction::Skill;

namespace {

// ay is the absolute height difference, so above and below count alike. Bounds of 0 and 0 mean no
// vertical limit, and a flyer passes because ChangeState corrects its height separately.
bool Fits(const NPCSkillCommands& s, float ay, bool flies) {
    return (ay >= s.MinAttackY && ay <= s.MaxAttackY) || (s.MinAttackY == 0 && s.MaxAttackY == 0) || flies;
}

// A time-out that is still running is left alone, so choosing the same skill again does not
// prolong it.
void Arm(NPCSkillCommands& s) {
    if (s.CurrentTimeOutTime <= 0) s.CurrentTimeOutTime = s.TimeOutTime;
}

void RebuildSpecials(const std::vector<Skill>& castable, std::vector<Skill>& specials) {
    specials.clear();
    for (const Skill& s : castable)
        if (!s->IsNormal && !s->IsPrior) specials.push_back(s);
}

// The special skill after `pre` in rotation. When `pre` is no longer castable, the first castable special that
// follows it in the whole list.
Skill NextInRotation(const std::vector<Skill>& specials, const std::vector<Skill>& all, const Skill& pre) {
    // The list must not be empty here, since front() would be undefined; GetEnableSkill checks
    // that before calling.
    if (!pre) return specials.front();
    if (auto it = std::find(specials.begin(), specials.end(), pre); it != specials.end())
        return ++it == specials.end() ? specials.front() : *it;
    const auto at = std::find(all.begin(), all.end(), pre);
    if (at == all.end()) return specials.front();
    const size_t start = static_cast<size_t>(at - all.begin());
    // With A, B, C, D in the whole list, B as the previous skill and A and D castable, the search
    // tries C, then returns D. The modulo wraps past the end, and the last step reaches the
    // previous skill itself.
    for (size_t k = 1; k <= all.size(); ++k) {
        const Skill& s = all[(start + k) % all.size()];
        if (std::find(specials.begin(), specials.end(), s) != specials.end()) return s;
    }
    return specials.front();
}

std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> CastOfCommand(const CharCtr& c, const std::string& command) {
    const CharInstanceModel* m = c.model.Get();
    if (!m || !m->RoleStatus) return nullptr;
    return m->RoleStatus->GetCastByCommandID(Utility::ToInt(command));
}

}  // namespace

Skill NPCFightAction::GetEnableSkill() {
    CharCtr* c = GetCharCtr();
    CharInstanceModel* model = c ? c->model.Get() : nullptr;
    const auto npc = SelfAICtrNPCData();
    const bool flies = npc && npc->ActionRange == SpaceRange::Air;

    canCasterSkillList.clear();
    // Under silence a skill is dropped when its record has IsCheckSilence set; one without a cast
    // or a record stays castable.
    const bool silenced = c && Model::Logic::Status::IsSilenceReboundKnife(zn::Ref<zn::SceneObject>(c->Owner()), false);
    for (const Skill& s : SkillList) {
        if (!s || (model && s->IsCoolingTime(*model))) continue;
        if (silenced && model) {
            const auto cast = s->GetSkillCast(*model);
            const auto row = cast ? cast->GetSkillInfo() : nullptr;
            if (row && row->IsCheckSilence) continue;
        }
        canCasterSkillList.push_back(s);
    }
    const float ay = c ? std::abs(CurrentTargetPosition.y - c->Owner().Position().y) : 0.f;

    // One expired pause is enough for a priority skill. This block precedes the held special
    // skill, so a priority skill can cut in while CurrentSpecialSkill stays set.
    if (!IsSelectedSkillByDistance && (CurrentSpecialSkillChaseInterval <= 0 || NormalSkillChaseInterval <= 0)) {
        priorList.clear();
        for (const Skill& s : canCasterSkillList)
            if (s->IsPrior && Fits(*s, ay, flies)) priorList.push_back(s);
        if (!priorList.empty()) {
            // The list keeps the Index order of SkillList, so the first larger Index is the next
            // in turn. With indexes 2 and 5, a last choice of 2 gives 5, and after 5 it wraps to
            // 2. The index moves on at the choice, not at the cast.
            const auto next = std::find_if(priorList.begin(), priorList.end(),
                                           [&](const Skill& s) { return s->Index > CurrentPriorIndex; });
            Skill result = next != priorList.end() ? *next : priorList.front();
            CurrentPriorIndex = result->Index;
            return result;
        }
    }

    // A chosen special skill is kept while its time-out runs, even if it is missing from the
    // castable list; ChangeState tests its cooldown. Once the time runs out it counts as used: its
    // pause starts and the rotation continues after it.
    if (CurrentSpecialSkill) {
        if (CurrentSpecialSkill->CurrentTimeOutTime > 0) return CurrentSpecialSkill;
        PreSpecialSkill = CurrentSpecialSkill;
        CurrentSpecialSkillChaseInterval = CurrentSpecialSkill->NextSkillDelayTime;
        CurrentSpecialSkill = nullptr;
    }

    // NormalSkill is taken without looking at the castable list, so it may still be cooling when
    // ChangeState receives it.
    const Skill normal = NormalSkillChaseInterval <= 0 ? NormalSkill : nullptr;
    Skill candidate;
    if (CurrentSpecialSkillChaseInterval > 0) {
        candidate = normal;
    } else if (IsSelectedSkillByDistance) {
        // Walking backwards prefers the highest Index among the skills that suit the height
        // difference.
        for (auto it = canCasterSkillList.rbegin(); it != canCasterSkillList.rend(); ++it) {
            if ((*it)->MaxAttackX > 0 && Fits(**it, ay, flies)) {
                candidate = *it;
                break;
            }
        }
        if (!candidate) candidate = normal;
    } else {
        RebuildSpecials(canCasterSkillList, specialSkillList);
        candidate = specialSkillList.empty() ? normal : NextInRotation(specialSkillList, SkillList, PreSpecialSkill);
    }

    if (IsSelectedSkillByDistance) {
        // This fallback ignores the height difference and both pauses, so a castable skill with a
        // positive MaxAttackX is still found.
        if (!candidate) candidate = GetMaxAttackX(canCasterSkillList);
        if (!candidate) {
            NextSpecialSkill = nullptr;
            return nullptr;
        }
        // In this mode even a normal skill is held as CurrentSpecialSkill until its time-out ends
        // or a skill end releases it.
        CurrentSpecialSkill = candidate;
        Arm(*candidate);
        NextSpecialSkill = nullptr;
        return candidate;
    }

    if (!candidate) return nullptr;
    // A normal skill leaves NextSpecialSkill untouched, so ChangeState can still position the NPC
    // for that special skill.
    if (candidate->IsNormal) return candidate;
    CurrentSpecialSkill = candidate;
    Arm(*candidate);
    RebuildSpecials(canCasterSkillList, specialSkillList);
    const auto at = std::find(specialSkillList.begin(), specialSkillList.end(), candidate);
    // The follower wraps to the front, so a lone special skill follows itself.
    NextSpecialSkill = at == specialSkillList.end() || std::next(at) == specialSkillList.end()
                           ? specialSkillList.front()
                           : *std::next(at);
    return candidate;
}

Skill NPCFightAction::GetMaxAttackX(const std::vector<Skill>& skills) {
    for (auto it = skills.rbegin(); it != skills.rend(); ++it)
        if (*it && (*it)->MaxAttackX > 0) return *it;
    return nullptr;
}

void NPCFightAction::ProcessSkillEndEvent() {
    // Without this guard, repeated calls after one cast would restart the pause each time and it
    // might never run out.
    if (IsChaseSkillEnd) return;
    if (CurrentSkill) {
        if (CurrentSkill->IsNormal)
            NormalSkillChaseInterval = (NormalSkill ? NormalSkill : CurrentSkill)->NextSkillDelayTime;
        else
            CurrentSpecialSkillChaseInterval = CurrentSkill->NextSkillDelayTime;
    }
    // Released after a normal skill too, so the next choice starts afresh instead of returning the
    // held one.
    CurrentSpecialSkill = nullptr;
    IsChaseSkillEnd = true;
}

void NPCFightAction::NPCSkillAttack(const Skill& skill, CharCtr& cCtr) {
    CharSkillCtr* skills = cCtr.skillCtr.Get();
    if (!skills) skills = cCtr.Owner().GetComponent<CharSkillCtr>();
    if (!skills) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{} has no CharSkillCtr", cCtr.Owner().Name());
        return;
    }
    if (!skill) return;
    // The fields below change only once a cast is found; on an early return the previous skill and
    // its end flag stay as they were.
    const auto cast = CastOfCommand(cCtr, skill->SkillCommand);
    if (!cast) return;
    skills->CurrentStateCanCombo = false;
    if (cCtr.ani) cCtr.ani->SetInt(APNH::SkillID, cast->SkillCode);
    if (const auto row = cast->GetSkillInfo()) cCtr.PlayAnimator(zn::Animator::StringToHash(row->ClipName));
    skills->SetInSkill(true);
    CurrentSkill = skill;
    // Priority skills are recorded here as well. They are not in the special list, so
    // NextInRotation goes on from their place in SkillList: after a priority skill third in the
    // list, a castable special in fourth place comes next.
    if (!skill->IsNormal) PreSpecialSkill = skill;
    IsChaseSkillEnd = false;
}

void NPCFightAction::DoAiNextCommand() {
    CharCtr* c = GetCharCtr();
    if (!c) return;
    // The end must be processed before ChangeState, or the held special skill would be chosen
    // again. A pause shorter than this frame drops to 0 in the next line, so another special skill
    // can chain at once.
    ProcessSkillEndEvent();
    CurrentSpecialSkillChaseInterval = std::max(0.f, CurrentSpecialSkillChaseInterval - zn::Time::Delta());
    const Skill skill = ChangeState(*c);
    // Both tests are needed, because ChangeState also returns a skill when the NPC must regain its
    // height or when that skill is cooling.
    if (FightActionState != NPCFightActionState::Skill || !skill) return;
    NPCSkillAttack(skill, *c);
    CharInstanceModel* model = c->model.Get();
    CharSkillCtr* skills = c->skillCtr.Get();
    if (!model || !model->RoleStatus || !skills) return;
    const auto cast = skill->GetSkillCast(*model);
    if (!cast) return;
    std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> first;
    // The first cast in the role's list with the same SkillID supplies the CommandID for the
    // break.
    for (const auto& rc : *model->RoleStatus->SkillCastList) {
        if (rc && rc->SkillID == cast->SkillID) {
            first = rc;
            break;
        }
    }
    if (!first) return;
    skills->SkillBreak(cast->SkillID, c->m_CharStatesParams->IsCharForword, 0, false, false, true, first->CommandID,
                       false, false);
}

void NPCFightAction::CastNPCSkill(int skillCommend, CharCtr& cCtr) {
    const Skill skill = GetSkill(skillCommend);
    if (!skill) return;
    WarnDetection();
    if (!FindTarget()) return;
    // The state is set by hand because ActionByState casts according to it. ChangeState is
    // skipped, so neither range, pauses nor cooldown are tested on this path.
    FightActionState = NPCFightActionState::Skill;
    ActionByState(cCtr, skill);
}

Skill NPCFightAction::GetSkill(int skillCommend) const {
    // Commands are compared as text, so 7 matches "7" but not "07".
    const std::string text = std::to_string(skillCommend);
    Skill found;
    for (const Skill& s : SkillList)
        if (s && s->SkillCommand == text && (!found || s->Index < found->Index)) found = s;
    return found;
}
