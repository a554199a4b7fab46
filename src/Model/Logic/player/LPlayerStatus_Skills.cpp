// The skill side of the player logic: the casts a role starts with and their update from the tables on every
// load, switching the cast bound to a command, passive skills with their statuses, a character's initial statuses
// and clearing the player's clones.
#include <algorithm>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "combat/GameObjectBase.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "utility/Utility.h"

namespace Model::Logic {

using Entity::ERoleSkillCastInit;
using Entity::ESkills;
using InstanceModel::IMRoleSkillCast;

namespace {

// The role whose skill rows a role's casts name: the related role when it has one, else the role itself.
std::string SkillOwnerName(std::string_view roleName) {
    // A related row with a blank name counts as no relation, so the role's own name is the result
    // both for a missing row and for an empty cell.
    const auto related = LPlayerStatus::GetSkillRelatedRoleName(roleName);
    return related && !related->empty() ? *related : std::string(roleName);
}

// Gives the rows in rising IndexID; rows with the same IndexID keep the order of the lookup. The
// sort works on a local vector of shared pointers, so the row objects themselves are not changed.
std::vector<std::shared_ptr<ERoleSkillCastInit>> InitRowsInIndexOrder(std::string_view roleName) {
    auto rows = LObjectIndex::ListRoleSkillCastInitByCharName(roleName);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->IndexID < b->IndexID; });
    return rows;
}

// The layout fields that an initial row and its skill give a cast; the skill's own fields are 0 without a skill.
void ApplyRow(IMRoleSkillCast& cast, const ERoleSkillCastInit& row, ESkills* skill) {
    cast.CastRange = row.CastRange;
    cast.ComboType = row.ComboType;
    cast.CommandID = row.CommandID;
    cast.Index = row.IndexID;
    // Two numberings meet here: the row's SkillID is a code within the skill owner's skills and
    // goes to SkillCode, while the cast's SkillID is the ID of the skill row found by that code.
    cast.SkillCode = row.SkillID;
    cast.CastType = row.CastType;
    cast.WeaponName = row.WeaponName;
    cast.IsLianZhao = row.IsLianZhao;
    cast.IsInherentSkills = row.IsInherentSkills;
    cast.IsCheckJumpState = row.JumpType;
    cast.SkillID = skill ? skill->ID : 0;
    // Reads the SkillID set just above, so the two lines must stay in this order.
    cast.DisplayGroup = cast.SkillID;
    cast.InherentSkillsOrder = skill ? skill->InherentSkillOrder : 0;
}

// Adds to the layout the fields a player can change later: enabled flag, cool-down and emphasis
// level. They are set here and not in ApplyRow, because ApplyRow also runs over saved casts and
// would wipe the player's values.
std::shared_ptr<IMRoleSkillCast> NewCast(const ERoleSkillCastInit& row, ESkills* skill) {
    auto cast = std::make_shared<IMRoleSkillCast>();
    ApplyRow(*cast, row, skill);
    cast->IsEnable = row.IsEnable;
    cast->CurrentCoolingTime = 0;
    cast->EmphasisID = skill ? skill->InherentSkillInitLevel : 0;
    return cast;
}

}  // namespace

// Nothing is returned when the role has no relation row, but a present result may still hold an
// empty name; callers have to test both.
std::optional<std::string> LPlayerStatus::GetSkillRelatedRoleName(std::string_view roleName) {
    const auto related = LObjectIndex::GetSkillRelatedRoleByRoleName(roleName);
    if (!related) return std::nullopt;
    return related->RelatedName;
}

// The cast rows come from the role itself and the skills from its skill owner. A row whose skill
// isn't found still gives a cast, with SkillID 0, whereas ReSetInitSkillCast passes such a row
// over.
std::vector<std::shared_ptr<IMRoleSkillCast>> LPlayerStatus::GetInitSkillCast(std::string_view roleName) {
    const std::string skillOwner = SkillOwnerName(roleName);
    std::vector<std::shared_ptr<IMRoleSkillCast>> casts;
    for (const auto& row : InitRowsInIndexOrder(roleName)) {
        const auto skill = LObjectIndex::GetSkillByCharNameCode(skillOwner, row->SkillID);
        casts.push_back(NewCast(*row, skill.get()));
    }
    return casts;
}

// Merges the table into the saved casts in place. Saved casts that no row matches stay in the
// list, and casts for new rows go to its end, so the list order need not follow IndexID.
void LPlayerStatus::ReSetInitSkillCast(const IMRolePtr& status, std::string_view roleName) {
    auto& record = zn::Deref(status.get(), "role record");
    auto& casts = zn::Deref(record.SkillCastList.get(), "skill casts");
    const std::string skillOwner = SkillOwnerName(roleName);
    for (const auto& row : InitRowsInIndexOrder(roleName)) {
        const auto skill = LObjectIndex::GetSkillByCharNameCode(skillOwner, row->SkillID);
        if (!skill) {
            if (LGame::ShowLogInfo)
                zn::Log::Info("GetSkillByCharNameCode charName:{} SkillID:{}", skillOwner, row->SkillID);
            continue;
        }
        // Skill, command and combo type together identify a cast, so one skill bound to two
        // commands has two casts. The search also sees casts appended earlier in this loop: a
        // second row with the same three values updates that cast and adds no duplicate.
        const auto saved = std::find_if(casts.begin(), casts.end(), [&](const auto& entry) {
            const auto& cast = zn::Deref(entry.get(), "skill cast");
            return cast.SkillID == skill->ID && cast.CommandID == row->CommandID && cast.ComboType == row->ComboType;
        });
        // The player's choices (enabled casts, emphasis levels, cool-downs) survive; the layout follows the table.
        if (saved == casts.end())
            casts.push_back(NewCast(*row, skill.get()));
        else
            ApplyRow(**saved, *row, skill.get());
    }
    record.BulidGroupCastSkill();
}

// Among the casts of one command, enables those with the given code and disables the rest; other
// commands are not touched. With codes 3 and 5 on a command, asking for 5 turns 3 off and 5 on.
void LPlayerStatus::EnableCastSkill(const IMRolePtr& status, Entity::InputCode command, int skillCode) {
    auto& casts = zn::Deref(zn::Deref(status.get(), "role record").SkillCastList.get(), "skill casts");
    const int commandID = static_cast<int>(command);
    bool matched = false;
    for (const auto& entry : casts) {
        auto& cast = zn::Deref(entry.get(), "skill cast");
        if (cast.CommandID != commandID) continue;
        cast.IsEnable = cast.SkillCode == skillCode;
        matched = matched || cast.IsEnable;
    }
    if (matched) return;

    // Reached when the command has no cast of that code; by now its other casts are disabled, so
    // the cast appended below becomes its enabled one. The skill is looked up under this fixed
    // name, whatever role the record belongs to.
    const auto skill = LObjectIndex::GetSkillByCharNameCode("Zirireve", skillCode);
    if (!skill) zn::Fail("Zirireve has no skill of code {}", skillCode);
    auto cast = std::make_shared<IMRoleSkillCast>();
    cast->EmphasisID = 0;
    cast->Index = 0;
    // Joins the name of the casting range and the skill's ID with a colon, so a skill with ID 12
    // gets a combo type ending in ":12".
    cast->ComboType = std::string(zn::EnumName(skill->CastingRange)) + ":" + std::to_string(skill->ID);
    cast->CommandID = commandID;
    cast->SkillID = skill->ID;
    cast->DisplayGroup = skill->ID;
    cast->SkillCode = skill->GetSkillCode();
    cast->CastRange = skill->CastingRange;
    cast->CurrentCoolingTime = 0;
    cast->IsEnable = true;
    cast->InherentSkillsOrder = skill->InherentSkillOrder;
    casts.push_back(cast);
}

// The first enabled cast in list order wins. The result is the record's own cast, not a copy, so
// changes made through it land in the saved list; null means that nothing is enabled for the
// command.
std::shared_ptr<IMRoleSkillCast> LPlayerStatus::GetCastSkill(const IMRolePtr& status, Entity::InputCode command) {
    for (const auto& entry : zn::Deref(zn::Deref(status.get(), "role record").SkillCastList.get(), "skill casts")) {
        const auto& cast = zn::Deref(entry.get(), "skill cast");
        if (cast.IsEnable && cast.CommandID == static_cast<int>(command)) return entry;
    }
    return nullptr;
}

void LPlayerStatus::ToggleComboSkill() {}

void LPlayerStatus::AddPassiveSkills(int passiveSkillID, int propsID, bool isEquipment) {
    // An ID without a table row is dropped before the player is looked at; for a known ID, a
    // missing player or status holder fails the check below.
    if (!LBase::Get<Entity::EPassiveSkills>(passiveSkillID)) return;
    const auto player = GetCurrentPlayer();
    auto& holder = zn::Deref(player ? player->GetComponent<CharInstanceModel>() : nullptr, "player's status holder");
    auto& record = zn::Deref(holder.RoleStatus.get(), "player record");
    // Duplicates are kept on purpose of counting: two sources of passive skill 7 give the list 7,
    // 7, and RemovePassiveSkills takes out one entry per call, so the other source keeps its
    // effect in the list.
    record.PassiveSkillsList.push_back(passiveSkillID);
    if (isEquipment) record.EquipmentPassiveSkillsList.push_back(passiveSkillID);
    Status::AddStatusForPassiveSkill(player, passiveSkillID, propsID);
}

// Unlike AddPassiveSkills, quietly does nothing when the player, its holder or the record is
// missing.
void LPlayerStatus::RemovePassiveSkills(int passiveSkillID, bool isEquipment) {
    const auto player = GetCurrentPlayer();
    if (!player) return;
    auto* holder = player->GetComponent<CharInstanceModel>();
    if (!holder || !holder->RoleStatus) return;
    if (!LBase::Get<Entity::EPassiveSkills>(passiveSkillID)) return;
    auto& record = *holder->RoleStatus;
    const auto removeFirst = [&](std::vector<int>& list) {
        if (const auto at = std::find(list.begin(), list.end(), passiveSkillID); at != list.end()) list.erase(at);
    };
    removeFirst(record.PassiveSkillsList);
    if (isEquipment) removeFirst(record.EquipmentPassiveSkillsList);
    // Comes after both lists are shortened, so the update finds the record without the removed
    // entry.
    Status::UpdateCharStatusForEquipment(player, holder);
}

void LPlayerStatus::InitBuffs(const zn::Ref<zn::SceneObject>& charObj, const RolePtr& role) {
    // The cell is a list split at "|": "3||5" adds statuses 3 and 5, and the empty piece between
    // them is skipped before it reaches the number conversion. The character is passed as both
    // objects of the call.
    for (const auto& piece : Entity::SplitCell(zn::Deref(role.get(), "role row").InitBuffs, '|')) {
        if (piece.empty()) continue;
        Status::AddStatusToChar(charObj, charObj, Utility::ToInt(piece), 0, 0, 0, 0);
    }
}

void LPlayerStatus::ClearReplisome() {
    const auto player = GetCurrentPlayer();
    if (!player) return;
    for (auto* spawned : zn::Scene::FindComponents<GameObjectBase>()) {
        // An object whose skill caster is its own owner is left alone; the others go at once. The
        // scan covers the scene's objects and does not compare the caster with the player.
        if (spawned->SkillCaster != spawned->OwnerRef()) zn::SceneObject::DestroyNow(spawned->Owner());
    }
    Status::ClearCurrentStatusFuncEventList(Entity::StatusFuncType::Invincible, player);
    Status::ClearAllDebuffer(player);
    if (auto* holder = player->GetComponent<CharInstanceModel>())
        holder->DelayClearReplisome(zn::Time::UnscaledDelta());
}

}  // namespace Model::Logic
