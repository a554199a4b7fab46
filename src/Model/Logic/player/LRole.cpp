/*
 * Answers which combo types a role uses and removes a role together with the rows that depend on
 * it. The links between the tables are mostly role names, and events are linked through ID lists
 * held as text. Deletion therefore reads the names and lists first and deletes the rows that carry
 * them afterwards.
 */
#include "Model/Logic/player/LRole.h"

#include <algorithm>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "utility/Utility.h"

namespace Model::Logic {

using namespace Entity;

namespace {

// Searches the whole list before adding, which keeps the order of first appearance that a set
// would lose.
void AddOnce(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

template <class T>
std::vector<int> IdsOf(const std::vector<std::shared_ptr<T>>& rows) {
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows) ids.push_back(row->ID);
    return ids;
}

// The event ids of a "," list; empty pieces are passed over.
void AddEventIds(std::vector<int>& ids, const std::string& list) {
    // "12,,15" adds 12 and 15. IDs are appended without a check for repeats, so an event named by
    // two rows appears twice.
    for (const auto& piece : SplitCell(list, ',')) {
        if (!piece.empty()) ids.push_back(Utility::ToInt(piece));
    }
}

}  // namespace

std::vector<std::string> LRole::ListRoleSkillType(std::string_view roleName) {
    std::vector<std::string> types;
    for (const auto& row : LObjectIndex::ListRoleSkillCastInitByCharName(roleName)) AddOnce(types, row->ComboType);
    return types;
}

std::vector<std::string> LRole::ListRoleSkillCastType(std::string_view roleName) {
    std::vector<std::string> types;
    for (const auto& row : LBase::ListAll<ERoleSkillCast>()) {
        if (row.RoleName == roleName) AddOnce(types, row.ComboType);
    }
    return types;
}

std::vector<std::shared_ptr<ERoleSkillCast>> LRole::ListRoleSkillCastType(std::string_view roleName,
                                                                          std::string_view comboType) {
    return LBase::Query<ERoleSkillCast>(
        [&](const ERoleSkillCast& row) { return row.RoleName == roleName && row.ComboType == comboType; });
}

void LRole::DeleteRole(int roleID) {
    // Fetched before the deletion because the name is the key to nearly everything below; without
    // a role row there is no name to follow, and the function ends after the delete call.
    const auto role = LBase::Get<ERole>(roleID);
    LBase::Delete<ERole>(roleID);
    if (!role) return;
    const std::string name = role->RoleName;

    if (const auto movement = LObjectIndex::GetRoleBaseAttributeByRoleName(name))
        LBase::Delete<ERoleBaseAttributeList>(movement->ID);
    // The attribute lookup stands in a shared empty set for a missing row; only the role's own row goes.
    if (const auto attributes = role->FightAttribute();
        attributes && attributes->Type == Entity::ModelType::Role && attributes->OwnerID == role->ID)
        LBase::Delete<EFightRoleAttribute>(attributes->ID);

    // Casts are matched by the role's own name, so the rows of a related role that shares its
    // skills stay.
    LBase::DeleteAll<ERoleSkillCastInit>(IdsOf(LObjectIndex::ListRoleSkillCastInitByCharName(name)));
    LBase::DeleteAll<ERoleSkillCast>(
        IdsOf(LBase::Query<ERoleSkillCast>([&](const ERoleSkillCast& row) { return row.RoleName == name; })));

    const auto emphases = LBase::Query<ESkillEmphasis>([&](const ESkillEmphasis& row) { return row.Role == name; });
    const auto skills = LBase::Query<ESkills>([&](const ESkills& row) { return row.CharName == name; });
    // Event IDs exist only in the text of the emphasis and skill rows, so they are gathered before
    // those rows are deleted.
    std::vector<int> events;
    for (const auto& emphasis : emphases) AddEventIds(events, emphasis->AddEventIDs);
    for (const auto& skill : skills) AddEventIds(events, skill->EventID);
    LBase::DeleteAll<ESkillEmphasis>(IdsOf(emphases));
    LBase::DeleteAll<ESkills>(IdsOf(skills));
    LBase::DeleteAll<EModelEvents>(events);
}

}  // namespace Model::Logic
