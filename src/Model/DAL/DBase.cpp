/*
 * Serves table rows from one cache that fills itself on demand. Reads go through MakeSureToCache,
 * which returns the cached table or has DStorage read the type's file and stores the result, so
 * later requests skip the file. In the other direction, SaveAll writes the file first and then
 * brings the changed rows into the cache.
 */
#include "Model/DAL/DBase.h"

#include <map>

#include "Model/DAL/DStorage.h"
#include "Model/Entity/TableRecords.h"
#include "engine/core/Check.h"

namespace Model::DAL {
namespace {

constexpr const char* kStartupTables[] = {
    "EAchievement",
    "EAttackTypeBonus",
    "EAttributeDefind",
    "ECharActionList",
    "ECharActionModel",
    "ECharFightActionModel",
    "ECharFightActionStep",
    "ECharPart",
    "ECharPartEvent",
    "ECharStatusModel",
    "EDrama",
    "EDramaItem",
    "EDropModel",
    "EDropModelCfg",
    "EFBX",
    "EFightRoleAttribute",
    "EFunctionalEnhancement",
    "EGameCondition",
    "EGameEvent",
    "EGameObject",
    "EGameObjectEvent",
    "EGateGameCondition",
    "EGateGameEvent",
    "EGateObject",
    "ELanguageInfo",
    "ELicense",
    "EModelEvents",
    "EOtherGameEvent",
    "EPassiveSkills",
    "EProps",
    "EPropsFightAttribute",
    "ERole",
    "ERoleBaseAttributeList",
    "ERoleLevel",
    "ERoleSkillCast",
    "ERoleSkillCastInit",
    "ESkillEmphasis",
    "ESkillEndParam",
    "ESkillMastery",
    "ESkillRelatedRole",
    "ESkills",
    "EStatusAttributeScale",
    "EStatusEvent",
    "EStatusFightAttribute",
    "EStatusFuncEvent",
    "EStory",
    "EStoryEvent",
    "ETask",
    "ETaskExcute",
    "ETips",
    "EWeaponUpgrade",
};

// Fields that the write-back leaves out besides "IsChange": values the game works out, not columns.
const std::map<std::string, std::vector<std::string>, std::less<>>& ComputedFields() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> fields = {
        {"EModelEvents", {"Paramets", "ParamList", "ToWard", "RangeList"}},
        {"ETips", {"Conditions", "Events"}},
        {"ERole", {"FightAttribute", "LevelModelList"}},
        {"ECharStatusModel", {"FightAttribute"}},
        {"EDrama", {"DramaItems", "Conditions", "Events"}},
        {"EDramaItem", {"Events", "Conditions"}},
        {"EGameObject", {"Events"}},
        {"ETask", {"ExcuteList", "ConditionList", "EventList"}},
        {"EProps", {"ConditionList", "EventList", "GetEventList"}},
    };
    return fields;
}

void MakeSureOf(std::string_view className) {
    // An unknown name is logged and passed over, so it does not keep the tables after it from
    // loading. An error thrown by a load itself does go on to the caller.
    if (const TableType* t = TableTypes::Find(className))
        DBase::MakeSureToCache(*t);
    else
        zn::Log::Error("no table record is registered under the name {}", className);
}

}  // namespace

Quarn::CacheDB::DB& DBase::db() {
    static Quarn::CacheDB::DB cache("");
    static bool made = false;
    if (!made) {
        // Set before the calls below, because MakeSureOf leads through MakeSureToCache back into
        // db(). Set after them, the calls would recurse without end.
        made = true;
        // Has to come before the two loads, which find their types by registered name.
        Entity::RegisterTableRecords();
        MakeSureOf("EConfig");
        MakeSureOf("EGate");
    }
    return cache;
}

Quarn::CacheDB::DBTable& DBase::MakeSureToCache(const TableType& type) {
    auto& cache = db();
    if (auto* table = cache.GetTable(*type.type)) return *table;
    // The rows are read before AddTable runs, so a load that throws leaves the cache as it was.
    return cache.AddTable(*type.type, DStorage::ListAllFromFile(type));
}

std::shared_ptr<Entity::EBase> DBase::Get(const TableType& type, int id) {
    // The cast is unchecked and relies on tables holding EBase rows, which is what DBHelper
    // creates.
    return std::static_pointer_cast<Entity::EBase>(MakeSureToCache(type).Get(id));
}

const Quarn::CacheDB::Rows& DBase::ListAllFromCache(const TableType& type) { return MakeSureToCache(type).GetAll(); }

std::span<const char* const> DBase::StartupTables() { return kStartupTables; }

void DBase::LoadAllDataToCache() {
    // Called for its effect: it registers the record types. MakeSureOf looks a name up before it
    // touches the cache, so without this line the first name could be unknown.
    db();
    for (const char* name : kStartupTables) MakeSureOf(name);
}

void DBase::SaveAll(const TableType& type, const Quarn::CacheDB::Rows& objlist, const Quarn::CacheDB::Rows& objs,
                    bool isDelete, const std::vector<std::string>* notWriteCol) {
    std::vector<std::string> leftOut;
    // Only a null pointer selects the default list. A caller's empty list leaves out nothing, not
    // even "IsChange". The vector is declared outside this block because the pointer to it is used
    // after the block.
    if (!notWriteCol) {
        leftOut.push_back("IsChange");
        auto it = ComputedFields().find(type.className);
        if (it != ComputedFields().end()) leftOut.insert(leftOut.end(), it->second.begin(), it->second.end());
        notWriteCol = &leftOut;
    }
    DStorage::SaveToFile(type, objlist, notWriteCol);
    // Runs after the file is written, so a write that throws leaves the cached rows untouched.
    for (const auto& row : objs) RefreshCache(std::static_pointer_cast<Entity::EBase>(row), isDelete);
}

void DBase::RefreshCache(const std::shared_ptr<Entity::EBase>& obj, bool isDelete) {
    Entity::EBase& row = zn::Deref(obj.get(), "row");
    // typeid of the reference gives the row's actual class, so the row reaches its own table even
    // through an EBase pointer.
    Quarn::CacheDB::DBTable* table = db().GetTable(typeid(row));
    // A table that is not cached is not loaded for this; its next read takes the rows from the
    // file.
    if (!table) return;
    row.SetValue("IsChange", "False");
    if (isDelete)
        table->Delete(row.ID);
    else
        table->Save(obj);
}

}  // namespace Model::DAL
