// Skill commands and combos: from command numbers to the cast they select.
#include <algorithm>
#include <string>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/TipsType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/status/Status.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "npc/CharPartCtr.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "ui/AppUI.h"
#include "ui/pages/TipsBoxWindow.h"

using Model::Entity::CampType;
using Model::Entity::CharType;
using Model::Entity::CheckJumpState;
using Model::Entity::ESkills;
using Model::Entity::SpaceRange;
using Model::Entity::StatusFuncType;
using Model::InstanceModel::IMRole;
using Model::InstanceModel::IMRoleSkillCast;
using Model::Logic::LBase;
using Model::Logic::LGame;
using Model::Logic::Status;

namespace {

// Outside skills a combo that was keyed on the ground waits this many rendered frames for its next key, one
// keyed in the air half as long.
constexpr int kGroundComboWindow = 40;
constexpr int kAirComboWindow = 20;
// The reach across of an area pre-check whose row leaves it at 0.
constexpr float kDefaultPreCheckReach = ESkills::kDefaultPreCheckAreaX;
// A silenced heroine keeps her two attack keys and this one command.
constexpr int kSilenceFreeCommand = 20;
constexpr float kEnergyTipSeconds = 2;

// Narrowed to int so that it can be subtracted from LastExcuteCommandFrame when the age of a combo
// is measured.
int FrameNow() { return static_cast<int>(zn::Time::FrameCount()); }

using zn::text::Contains;

// The casts of one chain that a command can select now: enabled, with a command, and of the air while the
// character is in the air, of the ground otherwise.
void FilterGroup(const CharSkillCtr::CastList& group, bool inAir, CharSkillCtr::CastList& out) {
    // The order of the group is kept, because GetComboSkill compares keys with this list by
    // position. Casts that are left out close the gap: with the second of three casts disabled the
    // list is first, third, and the second key is then compared with the third cast's command.
    out.clear();
    for (const auto& cast : group) {
        if (!cast || cast->CommandID == 0 || !cast->IsEnable) continue;
        const bool airCast = cast->GetSpaceRange() == SpaceRange::Air;
        if (airCast == inAir) out.push_back(cast);
    }
}

}  // namespace

// Without a CharCtr the component switches itself off, whether or not the log line is written.
void CharSkillCtr::OnFirstFrame() {
    m_cctr = GetComponent<CharCtr>();
    if (m_cctr) return;
    if (LGame::ShowLogInfo) zn::Log::Info("CharSkillCtr: no CharCtr found on {}", Owner().Name());
    SetEnabled(false);
}

// Steps run in a fixed order: an expired combo is dropped before a queued key could extend it, and
// cool-downs are lowered before a key is matched, so a cast that becomes ready in this frame can
// be chosen in it.
void CharSkillCtr::OnFrame() {
    const float dt = zn::Time::Delta();
    // One key pressed in the air is enough to give the whole list the shorter window.
    const bool airKey = std::any_of(ComboCommandList.begin(), ComboCommandList.end(),
                                    [](const CharSkillCommand& c) { return c.IsAir; });
    const int window = airKey ? kAirComboWindow : kGroundComboWindow;
    // With ground keys and the last command at frame 100, the list survives frame 140 (a
    // difference of 40) and is cleared at 141. While a skill runs it does not expire, however long
    // the skill lasts.
    if (FrameNow() - LastExcuteCommandFrame > window && !InSkill) ComboCommandList.clear();
    InSkillLastTime = InSkill ? InSkillLastTime + dt : 0;

    // While the game is stopped cool-downs stand still and queued commands stay queued, but the
    // combo window above still runs on rendered frames.
    if (LGame::IsStop) return;
    CharCtr* ctr = m_cctr.Get();
    if (!ctr || !ctr->ani || !ctr->model || !ctr->model->RoleStatus || ctr->isCaster) return;
    // Fetched again each frame, so the member follows the list that the role record holds now.
    SkillCastList = ctr->model->RoleStatus->SkillCastList;
    if (!SkillCastList || SkillCastList->empty()) return;

    // Cast cool-downs are counted here and nowhere else.
    for (const auto& cast : *SkillCastList) {
        // Clamped at 0: with 0.01 s left and a frame of 0.016 s the result of -0.006 becomes 0,
        // which GetComboSkill accepts as ready.
        if (!cast) continue;
        cast->CurrentCoolingTime -= dt;
        if (cast->CurrentCoolingTime < 0) cast->CurrentCoolingTime = 0;
    }

    CharStatesParams& s = *ctr->m_CharStatesParams;
    // Worked out before the landing trigger clears JumpOneSkillChr, so in the landing frame
    // JumpOneSkill still follows the old flag; the cleared one shows in the next frame.
    s.JumpOneSkill = s.m_FloatPara >= 1 && s.JumpOneSkillChr;
    if (s.m_LandingTriggerState && s.JumpOneSkillChr) s.JumpOneSkillChr = false;

    UpdateSkillCommand();
}

// ---- The command queue ----

namespace {

// The fallback lookup lets commands be added or tested before OnFirstFrame has filled the cached
// reference. The result can still be null.
CharCtr* CtrOf(const CharSkillCtr& self, const zn::Ref<CharCtr>& cached) {
    if (CharCtr* c = cached.Get()) return c;
    return self.GetComponent<CharCtr>();
}

// The air state value says 1 while the character is airborne.
bool KeyedInAir(const CharCtr* ctr) { return ctr && ctr->m_CharStatesParams->m_FloatPara == 1; }

}  // namespace

// A further key during a skill is dropped and does not replace the waiting one. Outside a skill
// each key is queued, and UpdateSkillCommand takes at most one of them per frame.
void CharSkillCtr::AddSkillCommand(int keyNum) {
    // During a skill at most one command waits.
    if (InSkill && !SkillCommandCache.empty()) return;
    SkillCommandCache.emplace_back(keyNum, KeyedInAir(CtrOf(*this, m_cctr)));
}

// Writes straight into the combo history, past the queue: nothing is cast, and
// LastExcuteCommandFrame stays as it was, so the key's window is still counted from the last
// executed command.
void CharSkillCtr::AddComboCommand(int keyNum) {
    ComboCommandList.emplace_back(keyNum, KeyedInAir(CtrOf(*this, m_cctr)));
}

// Runs at most one command per frame. In a frame without one the animator's SkillID goes back to
// 0, so the value set by ExcuteCommand lasts until the next frame in which nothing runs.
void CharSkillCtr::UpdateSkillCommand() {
    if (const auto command = GetExcuteCommand()) {
        ExcuteCommand(command->Command);
        return;
    }
    if (CharCtr* ctr = CtrOf(*this, m_cctr); ctr && ctr->ani) ctr->ani->SetInt("SkillID", 0);
}

// Decides whether a queued command may start now, by appending it to a copy of the combo history.
// A refusal leaves the queue untouched, so the same command is tried again in the next frame.
std::optional<CharSkillCommand> CharSkillCtr::GetExcuteCommand() {
    if (SkillCommandCache.empty()) return std::nullopt;
    // The test looks at the newest command, the one taken out is the oldest.
    commandtest = ComboCommandList;
    commandtest.emplace_back(SkillCommandCache.back().Command, KeyedInAir(CtrOf(*this, m_cctr)));
    // A key that continues a chain needs CurrentStateCanCombo, even in the middle of a skill; one
    // that starts afresh needs the character out of the skill and its end state. With history 1
    // and a chain of 1, 1, another 1 reaches the second cast and waits for the combo flag.
    const bool mayRun = IsComboCommnad(commandtest) ? CurrentStateCanCombo : !InSkill && !CurrentStateInSkillEnd;
    if (!mayRun) return std::nullopt;
    CharSkillCommand oldest = SkillCommandCache.front();
    SkillCommandCache.pop_front();
    return oldest;
}

// Turns one key into a playing clip: ChooseCommand picks the cast from the history plus this key,
// then the history is updated and the animator started. The frame is stamped first, so a key that
// selects nothing restarts the window too.
void CharSkillCtr::ExcuteCommand(int keyNum) {
    LastExcuteCommandFrame = FrameNow();
    CharCtr* ctr = CtrOf(*this, m_cctr);
    const bool isAir = KeyedInAir(ctr);
    newCommands = ComboCommandList;
    newCommands.emplace_back(keyNum, isAir);
    IsBreakSkill = false;
    CurrentCastIsLastCombo = false;

    bool isLast = false;
    const CastPtr cast = GetValidCommand(newCommands, isLast);
    CurrentCastIsLastCombo = isLast;
    // Null also covers skills that ChooseCommand has already started itself, such as one breaking
    // the recovery roll. In those cases too the history is dropped and no clip is played here.
    if (!cast) {
        ComboCommandList.clear();
        return;
    }
    // The last cast closes its chain. In a chain of 1, 1, 1 the third key empties the history, so
    // a fourth 1 selects the first cast again.
    if (CurrentCastIsLastCombo || IsBreakSkill)
        ComboCommandList.clear();
    else
        ComboCommandList.emplace_back(keyNum, isAir);

    const auto row = LBase::Get<ESkills>(cast->SkillID);
    // Shut with each selected cast, before the checks below can return, so a follow-up key waits
    // until the flag is raised again.
    CurrentStateCanCombo = false;
    if (!ctr || !row) return;
    // The animator parameter takes the cast's SkillCode, while the row was looked up by SkillID;
    // the two are separate fields.
    if (ctr->ani) ctr->ani->SetInt(APNH::SkillID, cast->SkillCode);
    ctr->PlayAnimator(zn::Animator::StringToHash(row->ClipName));
}

// ---- Choosing the cast ----

bool CharSkillCtr::IsComboCommnad(const std::vector<CharSkillCommand>& keys) {
    CharCtr* ctr = CtrOf(*this, m_cctr);
    auto* holder = GetComponent<CharInstanceModel>();
    if (!ctr || !holder || !holder->RoleStatus) return false;
    const CharStatesParams& s = *ctr->m_CharStatesParams;
    // Must stay the same test as in ChooseCommand, or a key could be judged against ground chains
    // and then cast from air chains.
    const bool inAir =
        (ctr->ani && ctr->ani->GetCurrentStateInfo().nameHash == ASNH::Float) || s.m_FloatPara > 0 || s.m_JumpTimes > 0;
    for (auto& [comboType, group] : holder->RoleStatus->GetGroupCastSkill()) {
        FilterGroup(group, inAir, onGroupList);
        if (onGroupList.empty()) continue;
        const CastPtr reached = GetComboSkill(keys, onGroupList);
        if (reached && reached != onGroupList.front()) return true;
    }
    return false;
}

// Returns the chain's cast at the position of the newest key, or null on the first mismatch. With
// a chain of 1, 1, 2 the keys 2, 1, 1, 2 are cut to 1, 1, 2 and give the third cast.
CharSkillCtr::CastPtr CharSkillCtr::GetComboSkill(const std::vector<CharSkillCommand>& keys,
                                                  const CastList& standCommandList) {
    // Keeps the index at the end, size minus 1, from wrapping below zero.
    if (keys.empty() || standCommandList.empty()) return nullptr;
    // Only the newest keys, as many as the chain is long, are compared with the chain's first commands.
    commands = keys;
    while (commands.size() > standCommandList.size()) commands.erase(commands.begin());
    // Each cast on the way must have cooled down, so an earlier one that is still cooling blocks
    // the later ones. Only the command numbers are compared, not whether a key was pressed in the
    // air.
    for (size_t i = 0; i < commands.size(); ++i) {
        const CastPtr& cast = standCommandList[i];
        if (!cast || commands[i].Command != cast->CommandID) return nullptr;
        if (cast->CurrentCoolingTime > 0) return nullptr;
    }
    return standCommandList[commands.size() - 1];
}

CharSkillCtr::CastPtr CharSkillCtr::GetValidCommand(const std::vector<CharSkillCommand>& fullcommand, bool& isLast) {
    return ChooseCommand(fullcommand, isLast, true);
}

// Runs the same choice with act off: branches that would start a clip, show the energy tip or
// spend energy return null instead. A null answer therefore does not prove that the key would do
// nothing.
CharSkillCtr::CastPtr CharSkillCtr::PeekValidCommand(const std::vector<CharSkillCommand>& fullcommand, bool& isLast) {
    return ChooseCommand(fullcommand, isLast, false);
}

// Narrows the keys to one cast in stages: state of the character, matching chain, silence,
// replacement, roll break, area, energy. Null tells the caller to play nothing, either because the
// key was refused or because the skill was already handled here.
CharSkillCtr::CastPtr CharSkillCtr::ChooseCommand(const std::vector<CharSkillCommand>& fullcommand, bool& isLast,
                                                  bool act) {
    isLast = false;
    CharCtr* ctr = CtrOf(*this, m_cctr);
    auto* holder = GetComponent<CharInstanceModel>();
    if (fullcommand.empty() || !ctr || !holder || !holder->RoleStatus) return nullptr;
    CharStatesParams& s = *ctr->m_CharStatesParams;
    // Fear and turning refuse the key without going through noMatch, so a pending break command
    // survives them.
    if (s.m_bLastFreamFear || ctr->isPlayRurnTurn()) return nullptr;
    const std::shared_ptr<IMRole> role = holder->RoleStatus;

    const bool inAir =
        (ctr->ani && ctr->ani->GetCurrentStateInfo().nameHash == ASNH::Float) || s.m_FloatPara > 0 || s.m_JumpTimes > 0;
    const auto noMatch = [this, act]() -> CastPtr {
        // Nothing sets IsBreakSkill, so a command that selects nothing always drops the pending break command.
        if (act) BreakComboSkillCommand = 0;
        return nullptr;
    };

    // The first group in map order that the keys reach wins; a cast bound to another jump count passes.
    CastPtr c;
    bool lastOfChain = false;
    for (auto& [comboType, group] : role->GetGroupCastSkill()) {
        FilterGroup(group, inAir, onGroupList);
        if (onGroupList.empty()) continue;
        CastPtr found = GetComboSkill(fullcommand, onGroupList);
        if (found && found->IsCheckJumpState != CheckJumpState::None &&
            static_cast<int>(found->IsCheckJumpState) != s.m_JumpTimes)
            continue;
        if (found) {
            c = found;
            // Compared with the filtered list: if the third cast of a chain is disabled, the
            // second one counts as the last.
            lastOfChain = found == onGroupList.back();
            break;
        }
    }
    if (!c) return noMatch();
    const auto row = LBase::Get<ESkills>(c->SkillID);
    if (!row) {
        if (LGame::ShowLogInfo)
            zn::Log::Info("CharSkillCtr: no skill row {} for the cast of {}", c->SkillID, Owner().Name());
        return noMatch();
    }

    const zn::Ref<zn::SceneObject> self = OwnerRef();
    const bool isPlayer = Model::Logic::LPlayerStatus::GetCurrentPlayer() == self;
    const bool silenced = isPlayer && holder->IsHaveCurrentStatus(StatusFuncType::Silence);
    if (silenced && c->CommandID != 1 && c->CommandID != 2 && c->CommandID != kSilenceFreeCommand) return nullptr;

    // Set only from here on, so the earlier exits report false. A later null return may still come
    // with true, and ExcuteCommand stores that value as well.
    isLast = lastOfChain;
    const bool isCombo = !isLast;

    if (isPlayer && !silenced) {
        // Asking a replacement status may already start the replacement skill.
        if (!act && holder->IsHaveCurrentStatus(StatusFuncType::ReplaceSkill)) return nullptr;
        // Getting the row's own ID back means that nothing replaces the skill.
        const int replaced = Status::ReplaceSkill(self, row->ID, isCombo, false);
        if (replaced != row->ID) {
            // A record already held for the replacement is reused before a new one is made. Either
            // way it is returned here, ahead of the roll, area and energy tests below.
            for (const auto& cast : *role->SkillCastList)
                if (cast && cast->SkillID == replaced) return cast;
            return AddSkillCasteInfo(*holder, replaced, c->CommandID);
        }
    }

    // A skill that may break the recovery roll starts at once and selects no cast.
    if (ctr->GetCurrentPlayingAnimationClip() == "Ukemi" && row->IsCanBreakUkmei) {
        if (!act) return nullptr;
        SetInSkill(true);
        if (ctr->ani) ctr->ani->Play(row->ClipName);
        return nullptr;
    }

    // The area is tested before the energy, so a key that finds nobody in reach is refused without
    // the energy tip.
    const float cost = GetSkillEnergyCost(*row);
    if (row->IsPreCheckArea && !IsCheckAreaEnemy(row->IsPreCheckFriendlyObj, row->IsPreCheckKnockDownObj,
                                                 row->PreCheckAreaX, row->PreCheckAreaY))
        return noMatch();
    // Having exactly the cost is enough: 30 left for a cost of 30 passes.
    if (role->CurMP < cost) {
        if (!act) return nullptr;
        if (AppUI* ui = AppUI::Instance.Get())
            if (auto* tips = ui->GetWindow<TipsBoxWindow>(""))
                tips->Show(nullptr, Model::Entity::TipsType::None,
                           Model::Logic::LLanguageInfo::GetValue("ui_1170").value_or("ui_1170"), zn::Color{1, 1, 1, 1},
                           kEnergyTipSeconds, "");
        return noMatch();
    }

    // A skill without a motion of its own pays and runs its first frame at once, and plays nothing.
    if (row->ClipName.starts_with("SC")) {
        if (!act) return nullptr;
        // Energy is taken here only for skills without a motion; a cast returned at the end has
        // merely had its cost checked. The comparison above keeps the result from falling below 0.
        role->CurMP -= cost;
        Status::TriggerSkillSpecialEvent(self, row->ID);
        Model::Logic::LCharSkillExecutor::Executor(GetComponent<CharActionCallBacks>(), ctr->m_RoleName, row->ClipName,
                                                   0, 1, ctr->OtherWeaponID);
        holder->skillInfoList[row->ID] = cost;
        // The exact cost is stored in skillInfoList, while the consumption event receives it as a
        // whole number.
        const int paid = zn::ToInt(cost);
        Status::TriggerMoreEnergyConsume(self, paid, false, paid);
        return noMatch();
    }
    return c;
}

// Energy conservation makes the skill free before any reduction is asked for. Otherwise the
// reduction is a fraction: an EnergyValue of 50 with 0.2 costs 50 * 0.8 = 40.
float CharSkillCtr::GetSkillEnergyCost(const ESkills& skill) {
    const zn::Ref<zn::SceneObject> self = OwnerRef();
    if (Status::TriggerEnergyConservation(self, skill.ID, true)) return 0;
    float derate = 0;
    const auto* holder = GetComponent<CharInstanceModel>();
    if (holder && holder->IsHaveCurrentStatus(StatusFuncType::SkillEnergyDerate))
        derate = Status::GetSkillEnergyDeratePerent(self, skill.ID);
    return static_cast<float>(skill.EnergyValue) * (1.f - derate);
}

// ---- Casts and the in-skill state ----

CharSkillCtr::CastPtr CharSkillCtr::AddSkillCasteInfo(CharInstanceModel& charModel, int skillid, int CommandID) {
    const auto row = LBase::Get<ESkills>(skillid);
    if (!row) zn::Fail("CharSkillCtr: no skill row {} to cast", skillid);
    auto cast = std::make_shared<IMRoleSkillCast>();
    // A new record leaves its space range to be worked out from the combo type on first use.
    cast->Index = 0;
    cast->EmphasisID = 0;
    cast->ComboType = zn::EnumName(row->CastingRange) + ":" + std::to_string(row->ID);
    cast->CommandID = CommandID;
    cast->SkillID = row->ID;
    cast->SkillCode = row->GetSkillCode();
    // Ready at once, and from the next frame counted down by OnFrame like the other casts.
    cast->CurrentCoolingTime = 0;
    cast->CastRange = row->CastingRange;
    cast->IsEnable = true;
    cast->InherentSkillsOrder = row->InherentSkillOrder;
    zn::Deref(charModel.RoleStatus.get(), "role record").SkillCastList->push_back(cast);
    return cast;
}

// Keeps the controller's flag and the copy in CharStatesParams in step, so a change should go
// through here and not through InSkill alone. A call that changes nothing returns early.
void CharSkillCtr::SetInSkill(bool b) {
    if (b == InSkill) return;
    InSkill = b;
    if (!b) InSkillLastTime = 0;
    if (CharCtr* ctr = CtrOf(*this, m_cctr)) ctr->m_CharStatesParams->m_InSkill = b;
}

// ---- The area pre-check ----

namespace {

// The pre-check's working lists, emptied and refilled on each call.
std::vector<zn::SceneObject*> checkCandidates;
std::vector<zn::SceneObject*> checkFound;

// Both limits are exclusive: with a reach of 3, a distance of 2.9 is in and 3 is out. A disY of 0
// switches the height test off, and a negative one lets nothing through. Depth is not compared.
bool InReach(zn::Vec3 self, zn::Vec3 other, float reachX, float disY) {
    if (std::abs(other.x - self.x) >= reachX) return false;
    return disY == 0 || (disY > 0 && std::abs(other.y - self.y) < disY);
}

}  // namespace

// Answers whether at least one fitting character is near; isFriendly turns the search from the
// other sides to the own side. A disX of 0 means the default reach, while a disY of 0 means any
// height.
bool CharSkillCtr::IsCheckAreaEnemy(bool isFriendly, bool isKnockDown, float disX, float disY) {
    const float reachX = disX == 0 ? kDefaultPreCheckReach : disX;
    const zn::Vec3 self = Owner().Position();
    const auto* ownHolder = GetComponent<CharInstanceModel>();
    if (!ownHolder || !ownHolder->RoleStatus) return false;
    const CampType ownSide = ownHolder->RoleStatus->SideNum;

    // These lists are shared by all controllers, so a nested call would empty them under the outer
    // one.
    auto& candidates = checkCandidates;
    auto& found = checkFound;
    candidates.clear();
    found.clear();
    for (zn::SceneObject* player : zn::Scene::FindAllWithTag("Player")) candidates.push_back(player);
    for (zn::SceneObject* npc : zn::Scene::FindAllWithTag("NPC")) candidates.push_back(npc);
    const auto addOnce = [&](zn::SceneObject* o) {
        if (o && std::find(found.begin(), found.end(), o) == found.end()) found.push_back(o);
    };
    for (zn::SceneObject* other : candidates) {
        if (Contains(other->Name(), "Caster")) continue;
        const auto* holder = other->GetComponent<CharInstanceModel>();
        if (!holder || !holder->RoleStatus) continue;
        const CampType side = holder->RoleStatus->SideNum;
        // NonStandPoint on either side makes the pair neither friend nor foe, so it must be sorted
        // out before the sides are compared.
        if (side == CampType::NonStandPoint || ownSide == CampType::NonStandPoint) continue;
        if ((side == ownSide) != isFriendly) continue;
        const auto* otherCtr = other->GetComponent<CharCtr>();
        if (!otherCtr || !otherCtr->roleEntity) continue;
        const auto& roleRow = *otherCtr->roleEntity;
        if (!roleRow.MainBodyCanBeHit) {
            if (roleRow.Type != CharType::Boss) continue;
            // A boss whose body cannot be hit counts through its first shown part in reach.
            for (CharPartCtr* part : other->GetComponentsInChildren<CharPartCtr>()) {
                // The part's CharObj goes into the list, not the part, so a boss with three parts
                // in reach is a single entry. Parts with a scale of 0 or less are passed over.
                zn::SceneObject* owner = part->CharObj.Get();
                if (std::find(found.begin(), found.end(), owner) != found.end()) continue;
                if (part->CurrentScale > 0 && InReach(self, part->Owner().Position(), reachX, disY)) {
                    addOnce(owner);
                    break;
                }
            }
            continue;
        }
        if (InReach(self, other->Position(), reachX, disY)) addOnce(other);
    }
    // Runs last, on those already in reach, and keeps only characters in one of the two knockdown
    // states. Without an animator the state is 0 and the character is dropped.
    if (isKnockDown) {
        std::erase_if(found, [](zn::SceneObject* o) {
            const auto* animator = o->GetComponent<zn::Animator>();
            const int state = animator ? animator->GetCurrentStateInfo().nameHash : 0;
            return state != ASNH::Knockdown && state != ASNH::FloatKnockdownEnd;
        });
    }
    return !found.empty();
}
