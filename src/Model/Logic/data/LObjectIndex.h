#pragma once
// The secondary indexes over table rows. Most rows are found not by their own ID but by what they belong to (the
// events of an owner, the objects of a gate, the skill of a role and a code) or by a name. Each lookup builds its
// index from the cached table on first use and keeps it for the run; InitAllIndex builds nearly all of them while
// the game starts. Typed lookups group rows under integer keys (EntityIndex.h); lookups by name go through
// text-keyed indexes (GetObjectBy).
//
// "Index list" results are the index's own list, or the operation's shared empty list; "new list" results are
// made for the caller; single rows are the first in table order. Main thread only.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Model/DAL/TableType.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/ModelType.h"
#include "Model/Logic/data/LBase.h"

namespace Model::Entity {
class EStatusFightAttribute;
class EGameObjectEvent;
class ETaskExcute;
class EGateGameCondition;
class EGateGameEvent;
class ESkillRelatedRole;
class ECharActionList;
class ECharActionModel;
class ECharFightActionStep;
class ECharGroupEvent;
class EActionEvent;
class EDramaItem;
class EDropModel;
class EFBX;
class EFightRoleAttribute;
class EGameCondition;
class EGameEvent;
class EGateObject;
class EGreeting;
class ERole;
class ERoleBaseAttributeList;
class ERoleLevel;
class ERoleSkillCastInit;
class ESkillEndParam;
class ESkills;
class EStatusEvent;
class EStatusFuncEvent;
class EStoryEvent;
}  // namespace Model::Entity

namespace Model::Logic {

class LObjectIndex {
public:
    // Set once the indexes have been built; the first build after start-up runs, later calls do nothing.
    static inline bool IsInit = false;

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    // One attribute of a row as key text; throwing means the row has no value for it.
    template <class T>
    using AttrFunc = std::function<std::string(T&)>;

    // Builds every index but that of ListCharGroupEventByOwnerIDAndFrame, once per run; later calls do nothing.
    // A table whose load fails ends it there, and the remaining indexes are built on their first use.
    static void InitAllIndex();
    // Forgets the indexes over a record type, so that they are built again from the changed table. The role-name
    // map stays.
    static void ClearIndex(const std::type_info& type);
    // Forgets every index; the role-name map stays.
    static void ClearAll();

    // Rows by name.
    static std::shared_ptr<Entity::ERole> GetRoleByRoleName(std::string_view roleName);
    static std::shared_ptr<Entity::EGateObject> GetGateObjectByNameAndType(std::string_view name,
                                                                           Entity::GateObjectType type);
    static std::shared_ptr<Entity::EGateObject> GetGateObjectByName(std::string_view name);
    static std::shared_ptr<Entity::ERoleBaseAttributeList> GetRoleBaseAttributeByRoleName(std::string_view roleName);
    static std::shared_ptr<Entity::ESkillEndParam> GetSkillEndParamByRoleNameAndClipName(std::string_view roleName,
                                                                                         std::string_view clipName);
    static std::shared_ptr<Entity::ECharActionModel> GetCharActionModelByModelName(std::string_view modelName);
    static std::shared_ptr<Entity::ESkills> GetSkillByClipName(std::string_view clipName);
    static std::shared_ptr<Entity::ESkills> GetSkillByCharNameCode(std::string_view charName, int code);
    static List<Entity::EFBX> ListFBXEffectByCharName(std::string_view charName);
    static List<Entity::ERoleSkillCastInit> ListRoleSkillCastInitByCharName(std::string_view charName);
    static List<Entity::ERoleLevel> ListRoleLevelByModelName(std::string_view modelName);
    static List<Entity::ESkills> ListSkillByCharName(std::string_view charName);
    // The same index and rows as ListSkillByCharName, in a list of its own.
    static List<Entity::ESkills> GetSkillByCharName(std::string_view charName);
    static List<Entity::EDropModel> ListDropModelByModelName(std::string_view modelName);

    // One row by integer keys. The attribute and drop lookups never give none: a shared empty record stands in.
    static std::shared_ptr<Entity::EStatusFightAttribute> GetStatusFightAttributeByTypeAndOwnerID(
        Entity::ModelType type, int ownerID);
    static std::shared_ptr<Entity::EFightRoleAttribute> GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType type,
                                                                                              int ownerID);
    static std::shared_ptr<Entity::ESkills> GetSkillByCode(int code);
    static std::shared_ptr<Entity::EDropModel> GetDropModeByPropsID(int propsID);

    // Index lists by integer keys.
    static const List<Entity::EDramaItem>& ListDramaItemByDramaID(int dramaID);
    static const List<Entity::EGameCondition>& ListGameConditionByTypeAndOwnerID(Entity::ModelType type, int ownerID);
    static const List<Entity::EGameEvent>& ListGameEventByTypeAndOwnerID(Entity::ModelType type, int ownerID);
    static const List<Entity::EGateGameCondition>& ListGateGameConditionByTypeAndOwnerID(Entity::GateModelType type,
                                                                                         int ownerID);
    static const List<Entity::EGateGameEvent>& ListGateGameEventByTypeAndOwnerID(Entity::GateModelType type,
                                                                                 int ownerID);
    static const List<Entity::EGateObject>& ListGateObjByGateID(int gateID);
    static const List<Entity::ETaskExcute>& ListTaskExcuteByTaskID(int taskID);
    static const List<Entity::EGameObjectEvent>& ListGameObjectEventByObjectID(int objectID);
    static const List<Entity::ECharActionList>& ListCharActionByModelID(int modelID);
    static const List<Entity::ECharFightActionStep>& ListCharFightActionStepByModelID(int modelID);
    static const List<Entity::EGreeting>& ListGreetingByOwnerID(int ownerID);
    static const List<Entity::EStoryEvent>& ListStoryEventByOwnerIDAndFrame(int ownerID, int frame);
    static const List<Entity::EActionEvent>& ListActionEventByOwnerIDAndFrame(int ownerID, int frame);
    static const List<Entity::EStatusFuncEvent>& ListStatusFuncByModelID(int ownerID);
    static const List<Entity::EStatusEvent>& ListStatusEventByEventTypeAndOwnerId(Entity::ModelType type, int ownerID);
    static const List<Entity::EStatusEvent>& ListStatusEventByEventTypeAndOwnerIdAndLayer(Entity::ModelType type,
                                                                                          int ownerID, int layerCount);
    // Not built by InitAllIndex: on its first use.
    static const List<Entity::ECharGroupEvent>& ListCharGroupEventByOwnerIDAndFrame(int ownerID, int frame);

    // The first row of the role name, from the map that only InitAllIndex fills; none before it has run.
    static std::shared_ptr<Entity::ESkillRelatedRole> GetSkillRelatedRoleByRoleName(std::string_view roleName);

    // The text-keyed lookup behind the lookups by name: a new list of T's rows whose attributes, each followed by
    // "_", join to the same text as the keys, each followed by "_". The index is named T's class name, "_" and
    // byName, and is built when it is empty. Keys are joined without escaping, so the pair a_b, c meets a, b_c.
    template <class T>
    static List<T> GetObjectBy(std::string_view byName, std::initializer_list<std::string_view> keys,
                               std::initializer_list<AttrFunc<T>> attrFunc);

    // Key text of an attribute: texts unchanged, integers in decimal, enumerations by member name.
    static std::string KeyText(const std::string& text) { return text; }
    static std::string KeyText(int value) { return std::to_string(value); }
    template <zn::DeclaredEnum E>
    static std::string KeyText(E value) {
        return zn::EnumName(value);
    }

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using TextIndex = std::unordered_map<std::string, Quarn::CacheDB::Rows, TextHash, std::equal_to<>>;

    // Every text-keyed index by its name.
    static std::unordered_map<std::string, TextIndex, TextHash, std::equal_to<>>& ObjectIndex();
    static TextIndex& TextIndexNamed(const std::type_info& type, const std::string& className, std::string_view byName);
    static std::string LookupKeyText(std::initializer_list<std::string_view> keys);
    static void FileRow(TextIndex& index, const std::shared_ptr<Entity::EBase>& row, const std::string& keyText);
    static void LogUnreadableAttribute(const std::exception& failure, const std::string& className,
                                       std::string_view byName);
};

template <class T>
LObjectIndex::List<T> LObjectIndex::GetObjectBy(std::string_view byName, std::initializer_list<std::string_view> keys,
                                                std::initializer_list<AttrFunc<T>> attrFunc) {
    const std::string& className = DAL::TableType::Of<T>().className;
    TextIndex& index = TextIndexNamed(typeid(T), className, byName);
    if (index.empty()) {
        auto rows = LBase::ListAll<T>();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            std::string keyText;
            for (const auto& attr : attrFunc) {
                try {
                    keyText += attr(*it);
                    keyText += '_';
                } catch (const std::exception& failure) {
                    LogUnreadableAttribute(failure, className, byName);
                }
            }
            FileRow(index, it.Shared(), keyText);
        }
    }
    List<T> out;
    auto found = index.find(LookupKeyText(keys));
    if (found == index.end()) return out;
    out.reserve(found->second.size());
    for (const auto& row : found->second) out.push_back(std::static_pointer_cast<T>(row));
    return out;
}

}  // namespace Model::Logic
