/*
 * Opens a mastery for a role and takes back the player's open masteries of one type. Opening runs
 * its checks, then grants skills, attributes, passives and the double jump, takes the points and
 * notes the mastery in OpenMasteryList. Reclaiming reads that list to find what to undo and goes
 * through the same kinds of grant in the same order, so a new kind of grant needs a step in both.
 * Opening reaches the points, the jump limit and the passive statuses through LPlayerStatus, so it
 * expects the current player's record.
 */
#include "Model/Logic/skills/LSkillMastery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/ModelType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/StatManager.h"

namespace Model::Logic {

namespace {

using Entity::ESkillMastery;
using InstanceModel::IMRole;
using InstanceModel::IMRoleSkillCast;

using zn::ListHas;

// Takes out one occurrence and leaves further ones: 5 removed from {5, 7, 5} gives {7, 5}. An id
// that is not in the list changes nothing.
void RemoveFirst(std::vector<int>& list, int id) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

// The list can be changed even through a const role, because it hangs on a pointer. Its entries
// may be null, so callers test each one.
std::vector<std::shared_ptr<IMRoleSkillCast>>& CastsOf(const IMRole& role) {
    return zn::Deref(role.SkillCastList.get(), "skill cast list");
}

zn::Ref<CharInstanceModel> PlayerHolder() {
    const auto player = LPlayerStatus::GetCurrentPlayer();
    return player ? player->GetComponent<CharInstanceModel>() : nullptr;
}

// A mastery with AddRoleAttribute set must have such a row. Opening and reclaiming both ask here,
// so the id that was added is the id that is removed.
int AttributeRowOf(const ESkillMastery& mastery) {
    return zn::Deref(
               LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType::SkillMastery, mastery.ID).get(),
               "attribute row")
        .ID;
}

// The result replaces FightAttribute as a whole, so callers change FightAttributeList first and
// call this afterwards.
void Recalculate(const std::shared_ptr<IMRole>& role) {
    role->FightAttribute = LPlayerStatus::RecalculateRoleAttribute(role, PlayerHolder(), 0);
}

// Without a current player or controller nothing happens here; the role record's CanTwiceJump is
// set separately by the callers.
void SetPlayerExtraJumps(float limit) {
    const auto player = LPlayerStatus::GetCurrentPlayer();
    if (auto* charCtr = player ? player->GetComponent<CharCtr>() : nullptr) charCtr->m_ExtraJumpingLimit = limit;
}

// Everything that decides whether the mastery may open, before anything changes: a refusal leaves the role as
// it was, so the same mastery can be tried again.
bool MayOpen(const IMRole& role, const ESkillMastery& mastery, int passiveSkillID) {
    // A PrepositionID of 0 means that no other mastery has to be open first.
    if (mastery.PrepositionID != 0 && !ListHas(role.OpenMasteryList, mastery.PrepositionID)) return false;
    if (ListHas(role.OpenMasteryList, mastery.ID)) return false;
    // A MissionID of 0 asks for no task. Otherwise the task must be in the GetRewards state;
    // having it in the list is not enough.
    if (mastery.MissionID != 0) {
        const bool rewarded = std::any_of(role.TaskList.begin(), role.TaskList.end(), [&](const auto& task) {
            return task && task->TaskTemplateID == mastery.MissionID &&
                   task->State == InstanceModel::IMRoleTaskState::GetRewards;
        });
        if (!rewarded) return false;
    }
    // Exactly enough points will do: 3 points open a mastery that costs 3.
    if (role.MasteryNum < mastery.ConsumeValue) return false;
    // Whole entries are compared, so "101|102" accepts 102 but not 10. A mastery without choices
    // ignores the passive id.
    if (!mastery.ChoosablePassivity.empty()) {
        const auto choices = zn::text::Split(mastery.ChoosablePassivity, '|');
        if (std::find(choices.begin(), choices.end(), std::to_string(passiveSkillID)) == choices.end()) return false;
        if (!LBase::Get<Entity::EPassiveSkills>(passiveSkillID)) return false;
    }
    // Checked here because GrantPassive adds an id without looking for its row.
    for (int attached : mastery.AttachPassivityIDs())
        if (!LBase::Get<Entity::EPassiveSkills>(attached)) return false;
    return true;
}

// A skill the role already has is only switched on and keeps its binding and other values. That is
// also the path when a reclaimed mastery is opened again, since reclaiming disables the cast but
// leaves it in the list.
void GrantSkill(IMRole& role, const ESkillMastery& mastery, int skillID, int displayGroup) {
    auto& casts = CastsOf(role);
    bool found = false;
    for (const auto& cast : casts) {
        if (cast && cast->SkillID == skillID) {
            cast->IsEnable = true;
            found = true;
        }
    }
    if (found) return;
    const auto skill = LBase::Get<Entity::ESkills>(skillID);
    if (!skill) {
        if (LGame::ShowLogInfo) zn::Log::Info("{}专精配置的技能不存在{}", mastery.ID, mastery.SkillID);
        return;
    }
    auto cast = std::make_shared<IMRoleSkillCast>();
    cast->SkillID = skill->ID;
    cast->SkillCode = skill->GetSkillCode();
    cast->CastRange = skill->CastingRange;
    // Skill 1203 with a range named X gives "X:1203".
    cast->ComboType = zn::EnumName(skill->CastingRange) + ":" + std::to_string(skill->ID);
    cast->CommandID = mastery.CommandID;
    // A command id of 0 leaves the binding to the player; any other value is a fixed command.
    cast->CanConfigure = mastery.CommandID == 0;
    cast->DisplayGroup = displayGroup;
    cast->InherentSkillsOrder = skill->InherentSkillOrder;
    cast->IsEnable = true;
    cast->IsNew = true;
    cast->Index = 0;
    cast->EmphasisID = 0;
    cast->CurrentCoolingTime = 0;
    cast->IsCheckJumpState = static_cast<Entity::CheckJumpState>(0);
    casts.push_back(std::move(cast));
}

// Two steps belong together: the id in the role's list and the status on the current player.
void GrantPassive(IMRole& role, int passiveSkillID) {
    role.PassiveSkillsList.push_back(passiveSkillID);
    Status::AddStatusForPassiveSkill(LPlayerStatus::GetCurrentPlayer(), passiveSkillID, 0);
}

// Recounts the whole table, so the figures sent are totals and not increments. Types 1 to 3 go to
// slots 0 to 2 and other types are not counted. The new mastery must already be in
// OpenMasteryList.
void ReportOpenMasteries(const IMRole& role) {
    int counts[3] = {0, 0, 0};
    auto rows = LBase::ListAll<ESkillMastery>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int type = rows[i].MasteryNum;
        if (ListHas(role.OpenMasteryList, rows[i].ID) && type >= 1 && type <= 3) ++counts[type - 1];
    }
    StatManager::SetIntStat("OneMasteryNum", counts[0], "");
    StatManager::SetIntStat("TwoMasteryNum", counts[1], "");
    StatManager::SetIntStat("ThreeMasteryNum", counts[2], "");
}

}  // namespace

bool LSkillMastery::OpenMastery(const std::shared_ptr<IMRole>& role, int masteryID, int passiveSkillID) {
    IMRole& r = zn::Deref(role.get(), "role record");
    const auto mastery = LBase::Get<ESkillMastery>(masteryID);
    if (!mastery || !MayOpen(r, *mastery, passiveSkillID)) return false;
    // Read every id first: a bad cell fails before anything is granted.
    const auto groups = mastery->SkillGroups();
    const auto attached = mastery->AttachPassivityIDs();

    // The first skill of a group serves as the display group of all its skills: 1201 and 1202 in
    // one group both get 1201.
    for (const auto& group : groups)
        for (int skillID : group) GrantSkill(r, *mastery, skillID, zn::At(group, 0));
    if (mastery->AddRoleAttribute) {
        r.FightAttributeList.push_back(AttributeRowOf(*mastery));
        Recalculate(role);
    }
    if (!mastery->ChoosablePassivity.empty()) GrantPassive(r, passiveSkillID);
    if (mastery->DoubleJump) {
        r.CanTwiceJump = true;
        SetPlayerExtraJumps(1);
    }
    for (int passive : attached) GrantPassive(r, passive);
    LPlayerStatus::ChangeMastery(-mastery->ConsumeValue);
    r.OpenMasteryList.push_back(mastery->ID);
    ReportOpenMasteries(r);
    return true;
}

// The argument is matched against the rows' MasteryNum, not their ID.
void LSkillMastery::ReclaimMastery(int masteryTypeID) {
    const auto player = LPlayerStatus::GetCurrentPlayer();
    const auto& charCtr = zn::Deref(player.Checked().GetComponent<CharCtr>(), "player controller");
    const std::string roleName = zn::Deref(charCtr.roleEntity.get(), "player role row").RoleName;
    const auto role = LPlayerStatus::GetCurrentPlayerStatus();
    IMRole& r = zn::Deref(role.get(), "player record");

    auto selected = LBase::Query<ESkillMastery>(
        [&](const ESkillMastery& m) { return m.RoleName == roleName && m.MasteryNum == masteryTypeID; });
    std::stable_sort(selected.begin(), selected.end(),
                     [](const auto& a, const auto& b) { return a->Location < b->Location; });

    int refund = 0;
    for (const auto& mastery : selected) {
        // Masteries that are not open are passed over, so they add nothing to the refund.
        if (!ListHas(r.OpenMasteryList, mastery->ID)) continue;
        refund += mastery->ConsumeValue;
        for (const auto& group : mastery->SkillGroups()) {
            for (int skillID : group) {
                for (const auto& cast : CastsOf(r)) {
                    if (!cast || cast->SkillID != skillID) continue;
                    cast->IsEnable = false;
                    // A skill the player bound loses its binding; a fixed command stays.
                    if (mastery->CommandID == 0 && cast->CommandID >= 1 && cast->CanConfigure) cast->CommandID = 0;
                }
            }
        }
        if (mastery->AddRoleAttribute) {
            RemoveFirst(r.FightAttributeList, AttributeRowOf(*mastery));
            Recalculate(role);
        }
        // OpenMasteryList keeps only the mastery's id and not the passive that was chosen, so each
        // possible choice is removed.
        for (int passive : mastery->ChoosablePassivityIDs()) LPlayerStatus::RemovePassiveSkills(passive, false);
        if (mastery->DoubleJump) {
            r.CanTwiceJump = false;
            SetPlayerExtraJumps(0);
        }
        for (int passive : mastery->AttachPassivityIDs())
            if (LBase::Get<Entity::EPassiveSkills>(passive)) LPlayerStatus::RemovePassiveSkills(passive, false);
        RemoveFirst(r.OpenMasteryList, mastery->ID);
    }
    // Added once after the loop: open masteries that cost 2 and 3 give back 5.
    r.MasteryNum += refund;
}

}  // namespace Model::Logic
