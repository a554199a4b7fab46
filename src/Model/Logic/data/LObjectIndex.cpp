/*
 * Finds table rows by fields other than their own ID, through indexes built at the first look-up
 * that needs them. Text-keyed indexes lie in one map under class name and index name, and their
 * list look-ups return copies. Typed indexes are static objects with one to three int keys,
 * registered in Typed(), and their list look-ups return references. InitAllIndex builds indexes
 * ahead of use by making look-ups whose results it ignores, and fills the related-role dictionary.
 * ClearIndex drops the indexes of one record type, and later look-ups build them again.
 */
#include "Model/Logic/data/LObjectIndex.h"

#include <typeindex>

#include "Model/Entity/ActionRecords.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/EntityIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"

namespace Model::Logic {

using namespace Model::Entity;

namespace {

// The shared empty result of a list lookup; the two status-event lookups share one.
template <class T>
const LObjectIndex::List<T>& Empty() {
    // One static per record type, so the reference a list look-up returns for an unknown key stays
    // valid after the call.
    static const LObjectIndex::List<T> empty;
    return empty;
}

// Used by the text-keyed look-ups: no row gives null, and of several rows with the same key the
// first one filed is returned.
template <class T>
std::shared_ptr<T> FirstOrNone(const std::vector<std::shared_ptr<T>>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

// A null list and an empty list both yield `none`. The caller decides what that is: null in
// GetSkillByCode, a shared empty record in the attribute and drop look-ups.
template <class T>
std::shared_ptr<T> FirstOr(const std::vector<std::shared_ptr<T>>* rows, const std::shared_ptr<T>& none) {
    return rows && !rows->empty() ? rows->front() : none;
}

// Returns a reference, so no list is copied. For a known key it points into the index; a caller
// that writes the table while walking the list has to copy what it needs first, as the write drops
// the index.
template <class T>
const LObjectIndex::List<T>& ListOrEmpty(const LObjectIndex::List<T>* rows) {
    return rows ? *rows : Empty<T>();
}

// The typed indexes, each known with the record type it covers so that ClearIndex finds them.
struct TypedIndexes {
    // The pointers do not own the indexes, which are statics inside Add and keep their addresses
    // when the vector grows.
    std::vector<std::pair<std::type_index, EntityIndexBase*>> all;

    // There is one static for each pair of index kind and record type. Two accessors with the same
    // pair would share one index, and the second one's key getters would not be used once IsInit
    // was true. EStatusEvent can have two indexes because one is an EntityTwoIndex and the other
    // an EntityThreeIndex.
    template <class Index, class T>
    Index& Add() {
        static Index index;
        all.emplace_back(typeid(T), &index);
        return index;
    }
};

// A function-local static is built at the first call, so the list exists before any accessor
// registers with it.
TypedIndexes& Typed() {
    static TypedIndexes indexes;
    return indexes;
}

// The static reference makes Add run only at the accessor's first call, so an index enters the
// list once, however often it is asked for.
#define ZN_TYPED_INDEX_(Name, Kind, T)                     \
    Kind<T>& Name() {                                      \
        static Kind<T>& index = Typed().Add<Kind<T>, T>(); \
        return index;                                      \
    }

// The kind states how many int keys an index takes. The getters given to Init and the arguments of
// ListBy must come in the same order: type before owner, and owner before frame or layer.
ZN_TYPED_INDEX_(SkillByCode, EntityOneIndex, ESkills)
ZN_TYPED_INDEX_(StatusFightAttributeByTypeAndOwnerID, EntityTwoIndex, EStatusFightAttribute)
ZN_TYPED_INDEX_(FightRoleAttributeByTypeAndOwnerID, EntityTwoIndex, EFightRoleAttribute)
ZN_TYPED_INDEX_(DropModelByPropsID, EntityOneIndex, EDropModel)
ZN_TYPED_INDEX_(DramaItemByDramaID, EntityOneIndex, EDramaItem)
ZN_TYPED_INDEX_(GameConditionByTypeAndOwnerID, EntityTwoIndex, EGameCondition)
ZN_TYPED_INDEX_(GameEventByTypeAndOwnerID, EntityTwoIndex, EGameEvent)
ZN_TYPED_INDEX_(GateGameConditionByTypeAndOwnerID, EntityTwoIndex, EGateGameCondition)
ZN_TYPED_INDEX_(GateGameEventByTypeAndOwnerID, EntityTwoIndex, EGateGameEvent)
ZN_TYPED_INDEX_(GateObjByGateID, EntityOneIndex, EGateObject)
ZN_TYPED_INDEX_(TaskExcuteByTaskID, EntityOneIndex, ETaskExcute)
ZN_TYPED_INDEX_(GameObjectEventByObjectID, EntityOneIndex, EGameObjectEvent)
ZN_TYPED_INDEX_(CharActionByModelID, EntityOneIndex, ECharActionList)
ZN_TYPED_INDEX_(CharFightActionStepByModelID, EntityOneIndex, ECharFightActionStep)
ZN_TYPED_INDEX_(GreetingByOwnerID, EntityOneIndex, EGreeting)
ZN_TYPED_INDEX_(StoryEventByOwnerIDAndFrame, EntityTwoIndex, EStoryEvent)
ZN_TYPED_INDEX_(ActionEventByOwnerIDAndFrame, EntityTwoIndex, EActionEvent)
ZN_TYPED_INDEX_(StatusFuncByModelID, EntityOneIndex, EStatusFuncEvent)
ZN_TYPED_INDEX_(StatusEventByTypeAndOwnerID, EntityTwoIndex, EStatusEvent)
ZN_TYPED_INDEX_(StatusEventByTypeOwnerIDAndLayer, EntityThreeIndex, EStatusEvent)
ZN_TYPED_INDEX_(CharGroupEventByOwnerIDAndFrame, EntityTwoIndex, ECharGroupEvent)

#undef ZN_TYPED_INDEX_

// Every typed index is registered before the first ClearIndex or ClearAll walks the list.
void RegisterTypedIndexes() {
    // The initialiser of the static runs once. The accessors are called only for their side effect
    // of registering; no rows are read here, as that waits for Init.
    static const bool done = [] {
        SkillByCode(), DropModelByPropsID(), DramaItemByDramaID(), GameConditionByTypeAndOwnerID();
        GameEventByTypeAndOwnerID(), GateGameConditionByTypeAndOwnerID(), GateGameEventByTypeAndOwnerID();
        GateObjByGateID(), TaskExcuteByTaskID(), GameObjectEventByObjectID(), CharActionByModelID();
        CharFightActionStepByModelID(), GreetingByOwnerID(), StoryEventByOwnerIDAndFrame();
        ActionEventByOwnerIDAndFrame(), StatusFuncByModelID(), StatusEventByTypeAndOwnerID();
        StatusEventByTypeOwnerIDAndLayer(), CharGroupEventByOwnerIDAndFrame();
        return true;
    }();
    (void)done;
}

// A row's Type goes through OwnerKindKey, the argument of a look-up through AsKey. For one kind
// both have to come to the same int, or the row is filed where the look-up does not search.
template <class T>
int ModelKindKey(const T& row) {
    return OwnerKindKey<ModelType>(row.Type);
}
template <class T>
int GateKindKey(const T& row) {
    return OwnerKindKey<GateModelType>(row.Type);
}
// Numbers of the two enums may coincide. That does no harm, as each index is keyed with one of the
// enums only.
int AsKey(ModelType type) { return static_cast<int>(type); }
int AsKey(GateModelType type) { return static_cast<int>(type); }

// Lets the dictionary below be searched with a string_view as it is, without a temporary string.
struct RoleNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// Filled by InitAllIndex alone; unlike an index, it is not built by a look-up. Its shared pointers
// keep the rows alive.
std::unordered_map<std::string, std::shared_ptr<ESkillRelatedRole>, RoleNameHash, std::equal_to<>>& RelatedRolsDic() {
    static std::unordered_map<std::string, std::shared_ptr<ESkillRelatedRole>, RoleNameHash, std::equal_to<>> dic;
    return dic;
}

// The class names of the record types that have text-keyed indexes, which ClearIndex drops by name.
std::unordered_map<std::type_index, std::string>& ClassNames() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace

// ---- Text-keyed indexes

LObjectIndex::TextIndex& LObjectIndex::TextIndexNamed(const std::type_info& type, const std::string& className,
                                                      std::string_view byName) {
    // Done at each request, and emplace keeps an existing entry. ClearIndex depends on it: without
    // the class name it could not tell which text indexes belong to a record type.
    ClassNames().emplace(type, className);
    auto& all = ObjectIndex();
    // The class name "ESkills" and the index name "CharName_Code" give "ESkills_CharName_Code".
    // The reserved size counts both parts and the "_" between them.
    std::string name;
    name.reserve(className.size() + 1 + byName.size());
    name.append(className).append("_").append(byName);
    // The first request creates an empty index. The reference survives later insertions into the
    // map, but not the erasing done by ClearIndex and ClearAll.
    return all[std::move(name)];
}

// A "_" follows each key, the last one too: "Hero" and "12" give "Hero_12_". Rows have to be filed
// under text of the same form to be found.
std::string LObjectIndex::LookupKeyText(std::initializer_list<std::string_view> keys) {
    std::string text;
    for (auto key : keys) text.append(key).append("_");
    return text;
}

// The first row of a key creates its list. Rows are appended, so a list keeps the order of filing,
// on which FirstOrNone relies. The row itself is shared, not copied.
void LObjectIndex::FileRow(TextIndex& index, const std::shared_ptr<EBase>& row, const std::string& keyText) {
    index[keyText].push_back(row);
}

// This only reports: the failure is not thrown on, and with LGame::ShowLogError off it leaves no
// trace.
void LObjectIndex::LogUnreadableAttribute(const std::exception& failure, const std::string& className,
                                          std::string_view byName) {
    if (LGame::ShowLogError) zn::Log::Error("{} at {}_{}", failure.what(), className, byName);
}

// One map for all record types. The class name at the front of an index name keeps apart the
// "RoleName" indexes that several record types have.
std::unordered_map<std::string, LObjectIndex::TextIndex, LObjectIndex::TextHash, std::equal_to<>>&
LObjectIndex::ObjectIndex() {
    static std::unordered_map<std::string, TextIndex, TextHash, std::equal_to<>> all;
    return all;
}

// Index name, keys and getters belong together: the first getter supplies what the first key is
// compared with. The index is found again by its name, so a different list of getters for the same
// record type needs a different name.
std::shared_ptr<ERole> LObjectIndex::GetRoleByRoleName(std::string_view roleName) {
    return FirstOrNone(GetObjectBy<ERole>("RoleName", {roleName}, {[](ERole& r) { return r.RoleName; }}));
}

std::shared_ptr<EGateObject> LObjectIndex::GetGateObjectByNameAndType(std::string_view name, GateObjectType type) {
    // The type is written by the same KeyText on both sides, here and in the getter, so equal
    // types give equal text. The local string owns the text that the key list only views.
    const std::string typeText = KeyText(type);
    return FirstOrNone(GetObjectBy<EGateObject>(
        "Name_Type", {name, typeText},
        {[](EGateObject& o) { return o.Name; }, [](EGateObject& o) { return KeyText(o.Type); }}));
}

// The type plays no part: if objects of different types share a name, the first one filed is
// returned.
std::shared_ptr<EGateObject> LObjectIndex::GetGateObjectByName(std::string_view name) {
    return FirstOrNone(GetObjectBy<EGateObject>("Name", {name}, {[](EGateObject& o) { return o.Name; }}));
}

std::shared_ptr<ERoleBaseAttributeList> LObjectIndex::GetRoleBaseAttributeByRoleName(std::string_view roleName) {
    return FirstOrNone(GetObjectBy<ERoleBaseAttributeList>("RoleName", {roleName},
                                                           {[](ERoleBaseAttributeList& r) { return r.RoleName; }}));
}

std::shared_ptr<ESkillEndParam> LObjectIndex::GetSkillEndParamByRoleNameAndClipName(std::string_view roleName,
                                                                                    std::string_view clipName) {
    // The index name says "RoleName", but the rows are filed by their CharName. The name is only a
    // label; the getters decide.
    return FirstOrNone(GetObjectBy<ESkillEndParam>(
        "RoleName_ClipName", {roleName, clipName},
        {[](ESkillEndParam& p) { return p.CharName; }, [](ESkillEndParam& p) { return p.ClipName; }}));
}

std::shared_ptr<ECharActionModel> LObjectIndex::GetCharActionModelByModelName(std::string_view modelName) {
    return FirstOrNone(
        GetObjectBy<ECharActionModel>("ModelName", {modelName}, {[](ECharActionModel& m) { return m.ModelName; }}));
}

// The character is not part of the key, so if two characters' skills share a clip name, the first
// one filed is returned.
std::shared_ptr<ESkills> LObjectIndex::GetSkillByClipName(std::string_view clipName) {
    return FirstOrNone(GetObjectBy<ESkills>("ClipName", {clipName}, {[](ESkills& s) { return s.ClipName; }}));
}

std::shared_ptr<ESkills> LObjectIndex::GetSkillByCharNameCode(std::string_view charName, int code) {
    // The row's side uses GetSkillCode and the same KeyText, so code 12 of "Hero" is sought as
    // "Hero_12_".
    const std::string codeText = KeyText(code);
    return FirstOrNone(GetObjectBy<ESkills>(
        "CharName_Code", {charName, codeText},
        {[](ESkills& s) { return s.CharName; }, [](ESkills& s) { return KeyText(s.GetSkillCode()); }}));
}

LObjectIndex::List<EFBX> LObjectIndex::ListFBXEffectByCharName(std::string_view charName) {
    // The rows' Name field is what the character name is compared with. The list is returned by
    // value, so the caller's copy outlasts a cleared index.
    return GetObjectBy<EFBX>("CharName", {charName}, {[](EFBX& e) { return e.Name; }});
}

LObjectIndex::List<ERoleSkillCastInit> LObjectIndex::ListRoleSkillCastInitByCharName(std::string_view charName) {
    return GetObjectBy<ERoleSkillCastInit>("RoleName", {charName}, {[](ERoleSkillCastInit& c) { return c.RoleName; }});
}

// The rows come in the order of filing; nothing here sorts them by level.
LObjectIndex::List<ERoleLevel> LObjectIndex::ListRoleLevelByModelName(std::string_view modelName) {
    return GetObjectBy<ERoleLevel>("ModelName", {modelName}, {[](ERoleLevel& l) { return l.ModelName; }});
}

LObjectIndex::List<ESkills> LObjectIndex::ListSkillByCharName(std::string_view charName) {
    return GetObjectBy<ESkills>("CharName", {charName}, {[](ESkills& s) { return s.CharName; }});
}

// Gives the character's whole list, not a single skill; it is ListSkillByCharName under a second
// name.
LObjectIndex::List<ESkills> LObjectIndex::GetSkillByCharName(std::string_view charName) {
    return ListSkillByCharName(charName);
}

LObjectIndex::List<EDropModel> LObjectIndex::ListDropModelByModelName(std::string_view modelName) {
    return GetObjectBy<EDropModel>("ModelName", {modelName}, {[](EDropModel& d) { return d.ModelName; }});
}

// ---- Typed indexes

// Never none: an owner without a row reads as the one shared empty set.
std::shared_ptr<EStatusFightAttribute> LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID(ModelType type,
                                                                                             int ownerID) {
    // All owners without a row get this same object, so a change made through the returned pointer
    // would show for each of them.
    static const auto empty = std::make_shared<EStatusFightAttribute>();
    auto& index = StatusFightAttributeByTypeAndOwnerID();
    // The pattern of all typed look-ups: the getters are handed over only when the index is not
    // yet built. Type comes first and owner second, as in the ListBy call below.
    if (!index.IsInit)
        index.Init([](const EStatusFightAttribute& a) { return static_cast<int>(a.Type); },
                   [](const EStatusFightAttribute& a) { return a.OwnerID; });
    return FirstOr(index.ListBy(AsKey(type), ownerID), empty);
}

std::shared_ptr<EFightRoleAttribute> LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(ModelType type, int ownerID) {
    // Callers need no null test here either, but they share this one record and must not write to
    // it.
    static const auto empty = std::make_shared<EFightRoleAttribute>();
    auto& index = FightRoleAttributeByTypeAndOwnerID();
    if (!index.IsInit)
        index.Init([](const EFightRoleAttribute& a) { return static_cast<int>(a.Type); },
                   [](const EFightRoleAttribute& a) { return a.OwnerID; });
    return FirstOr(index.ListBy(AsKey(type), ownerID), empty);
}

std::shared_ptr<ESkills> LObjectIndex::GetSkillByCode(int code) {
    auto& index = SkillByCode();
    if (!index.IsInit) index.Init([](ESkills& s) { return s.GetSkillCode(); });
    // An unknown code gives null, unlike in the attribute look-ups. T has to be spelled out
    // because it cannot be deduced from nullptr.
    return FirstOr<ESkills>(index.ListBy(code), nullptr);
}

std::shared_ptr<EDropModel> LObjectIndex::GetDropModeByPropsID(int propsID) {
    // A prop without a drop row reads as this shared default record, not as null, so a caller
    // cannot detect the miss by testing the pointer.
    static const auto none = std::make_shared<EDropModel>();
    auto& index = DropModelByPropsID();
    if (!index.IsInit) index.Init([](const EDropModel& d) { return d.PropsID; });
    return FirstOr(index.ListBy(propsID), none);
}

const LObjectIndex::List<EDramaItem>& LObjectIndex::ListDramaItemByDramaID(int dramaID) {
    auto& index = DramaItemByDramaID();
    // Filed under the parent's ID, which each choice row carries, so one key yields all choices of
    // a drama line.
    if (!index.IsInit) index.Init([](const EDramaItem& d) { return d.DramaID; });
    return ListOrEmpty(index.ListBy(dramaID));
}

const LObjectIndex::List<EGameCondition>& LObjectIndex::ListGameConditionByTypeAndOwnerID(ModelType type, int ownerID) {
    auto& index = GameConditionByTypeAndOwnerID();
    // Both keys are needed, because owners of different kinds may have the same ID.
    if (!index.IsInit) index.Init(ModelKindKey<EGameCondition>, [](const EGameCondition& c) { return c.OwnerID; });
    return ListOrEmpty(index.ListBy(AsKey(type), ownerID));
}

const LObjectIndex::List<EGameEvent>& LObjectIndex::ListGameEventByTypeAndOwnerID(ModelType type, int ownerID) {
    auto& index = GameEventByTypeAndOwnerID();
    if (!index.IsInit) index.Init(ModelKindKey<EGameEvent>, [](const EGameEvent& e) { return e.OwnerID; });
    return ListOrEmpty(index.ListBy(AsKey(type), ownerID));
}

const LObjectIndex::List<EGateGameCondition>& LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType type,
                                                                                                  int ownerID) {
    auto& index = GateGameConditionByTypeAndOwnerID();
    // Gate rows are keyed by GateModelType and have their own record type, so they do not mix with
    // the ModelType conditions above.
    if (!index.IsInit)
        index.Init(GateKindKey<EGateGameCondition>, [](const EGateGameCondition& c) { return c.OwnerID; });
    return ListOrEmpty(index.ListBy(AsKey(type), ownerID));
}

const LObjectIndex::List<EGateGameEvent>& LObjectIndex::ListGateGameEventByTypeAndOwnerID(GateModelType type,
                                                                                          int ownerID) {
    auto& index = GateGameEventByTypeAndOwnerID();
    if (!index.IsInit) index.Init(GateKindKey<EGateGameEvent>, [](const EGateGameEvent& e) { return e.OwnerID; });
    return ListOrEmpty(index.ListBy(AsKey(type), ownerID));
}

const LObjectIndex::List<EGateObject>& LObjectIndex::ListGateObjByGateID(int gateID) {
    auto& index = GateObjByGateID();
    if (!index.IsInit) index.Init([](const EGateObject& o) { return o.GateID; });
    return ListOrEmpty(index.ListBy(gateID));
}

const LObjectIndex::List<ETaskExcute>& LObjectIndex::ListTaskExcuteByTaskID(int taskID) {
    auto& index = TaskExcuteByTaskID();
    if (!index.IsInit) index.Init([](const ETaskExcute& t) { return t.TaskID; });
    return ListOrEmpty(index.ListBy(taskID));
}

const LObjectIndex::List<EGameObjectEvent>& LObjectIndex::ListGameObjectEventByObjectID(int objectID) {
    auto& index = GameObjectEventByObjectID();
    if (!index.IsInit) index.Init([](const EGameObjectEvent& e) { return e.ObjectID; });
    return ListOrEmpty(index.ListBy(objectID));
}

const LObjectIndex::List<ECharActionList>& LObjectIndex::ListCharActionByModelID(int modelID) {
    auto& index = CharActionByModelID();
    // The model ID of the look-up is compared with the rows' ConfigID.
    if (!index.IsInit) index.Init([](const ECharActionList& a) { return a.ConfigID; });
    return ListOrEmpty(index.ListBy(modelID));
}

const LObjectIndex::List<ECharFightActionStep>& LObjectIndex::ListCharFightActionStepByModelID(int modelID) {
    auto& index = CharFightActionStepByModelID();
    if (!index.IsInit) index.Init([](const ECharFightActionStep& s) { return s.ModelID; });
    return ListOrEmpty(index.ListBy(modelID));
}

const LObjectIndex::List<EGreeting>& LObjectIndex::ListGreetingByOwnerID(int ownerID) {
    auto& index = GreetingByOwnerID();
    if (!index.IsInit) index.Init([](const EGreeting& g) { return g.OwnerID; });
    return ListOrEmpty(index.ListBy(ownerID));
}

const LObjectIndex::List<EStoryEvent>& LObjectIndex::ListStoryEventByOwnerIDAndFrame(int ownerID, int frame) {
    auto& index = StoryEventByOwnerIDAndFrame();
    // The frame is part of the key and matches exactly: a row for frame 12 is found with 12 and
    // not with 11 or 13. A frame without events costs one look-up and gives the shared empty list.
    if (!index.IsInit)
        index.Init([](const EStoryEvent& e) { return e.OwnerID; }, [](const EStoryEvent& e) { return e.Frame; });
    return ListOrEmpty(index.ListBy(ownerID, frame));
}

const LObjectIndex::List<EActionEvent>& LObjectIndex::ListActionEventByOwnerIDAndFrame(int ownerID, int frame) {
    auto& index = ActionEventByOwnerIDAndFrame();
    // The keys are the same as for story events, but the record type differs and with it the
    // index, so equal owner IDs do not collide.
    if (!index.IsInit)
        index.Init([](const EActionEvent& e) { return e.OwnerID; }, [](const EActionEvent& e) { return e.Frame; });
    return ListOrEmpty(index.ListBy(ownerID, frame));
}

const LObjectIndex::List<EStatusFuncEvent>& LObjectIndex::ListStatusFuncByModelID(int ownerID) {
    auto& index = StatusFuncByModelID();
    // In spite of the method's name the key is the row's OwnerID.
    if (!index.IsInit) index.Init([](const EStatusFuncEvent& f) { return f.OwnerID; });
    return ListOrEmpty(index.ListBy(ownerID));
}

const LObjectIndex::List<EStatusEvent>& LObjectIndex::ListStatusEventByEventTypeAndOwnerId(ModelType type,
                                                                                           int ownerID) {
    auto& index = StatusEventByTypeAndOwnerID();
    // Returns the owner's events of all layers; the three-key look-up below narrows them to one.
    if (!index.IsInit) index.Init(ModelKindKey<EStatusEvent>, [](const EStatusEvent& e) { return e.OwnerID; });
    return ListOrEmpty(index.ListBy(AsKey(type), ownerID));
}

const LObjectIndex::List<EStatusEvent>& LObjectIndex::ListStatusEventByEventTypeAndOwnerIdAndLayer(ModelType type,
                                                                                                   int ownerID,
                                                                                                   int layerCount) {
    auto& index = StatusEventByTypeOwnerIDAndLayer();
    // The layer count is compared with the row's IndexID and has to be equal: a count of 2 finds
    // rows with IndexID 2, not those with 1.
    if (!index.IsInit)
        index.Init(
            ModelKindKey<EStatusEvent>, [](const EStatusEvent& e) { return e.OwnerID; },
            [](const EStatusEvent& e) { return e.IndexID; });
    return ListOrEmpty(index.ListBy(AsKey(type), ownerID, layerCount));
}

const LObjectIndex::List<ECharGroupEvent>& LObjectIndex::ListCharGroupEventByOwnerIDAndFrame(int ownerID, int frame) {
    auto& index = CharGroupEventByOwnerIDAndFrame();
    // Owner first, then frame, in the getters as in ListBy; swapping them in one place only would
    // look up frame numbers among the owners.
    if (!index.IsInit)
        index.Init([](const ECharGroupEvent& e) { return e.OwnerID; },
                   [](const ECharGroupEvent& e) { return e.Frame; });
    return ListOrEmpty(index.ListBy(ownerID, frame));
}

std::shared_ptr<ESkillRelatedRole> LObjectIndex::GetSkillRelatedRoleByRoleName(std::string_view roleName) {
    // Only searches, so it gives null for each name until InitAllIndex has filled the dictionary,
    // and afterwards for a role without a row.
    auto& dic = RelatedRolsDic();
    auto it = dic.find(roleName);
    return it == dic.end() ? nullptr : it->second;
}

// ---- Upkeep

void LObjectIndex::InitAllIndex() {
    if (IsInit) return;
    // Set before the work starts, so a further call returns at once, even one made while the
    // indexes are being built.
    IsInit = true;
    // Throw-away arguments: only the indexes that the calls build matter.
    const auto anyKind = ModelType::Props;
    const auto anyGateKind = GateModelType::Task;
    // A look-up builds its whole index whatever key it is given, so "" and 0 serve as well as real
    // keys. The results are dropped.
    GetRoleByRoleName("");
    GetGateObjectByNameAndType("", GateObjectType{});
    GetGateObjectByName("");
    GetRoleBaseAttributeByRoleName("");
    GetSkillEndParamByRoleNameAndClipName("", "");
    GetStatusFightAttributeByTypeAndOwnerID(anyKind, 0);
    GetFightRoleAttributeByTypeAndOwnerID(anyKind, 0);
    GetCharActionModelByModelName("");
    GetSkillByCode(0);
    GetSkillByClipName("");
    GetSkillByCharNameCode("", 0);
    GetDropModeByPropsID(0);
    ListDramaItemByDramaID(0);
    ListFBXEffectByCharName("");
    ListGameConditionByTypeAndOwnerID(anyKind, 0);
    ListGameEventByTypeAndOwnerID(anyKind, 0);
    ListGateGameConditionByTypeAndOwnerID(anyGateKind, 0);
    ListGateGameEventByTypeAndOwnerID(anyGateKind, 0);
    ListRoleSkillCastInitByCharName("");
    ListGateObjByGateID(0);
    ListTaskExcuteByTaskID(0);
    ListGameObjectEventByObjectID(0);
    ListRoleLevelByModelName("");
    ListCharActionByModelID(0);
    ListCharFightActionStepByModelID(0);
    ListGreetingByOwnerID(0);
    ListStoryEventByOwnerIDAndFrame(0, 0);
    ListActionEventByOwnerIDAndFrame(0, 0);
    ListSkillByCharName("");
    ListDropModelByModelName("");
    ListStatusFuncByModelID(0);
    ListStatusEventByEventTypeAndOwnerId(anyKind, 0);
    ListStatusEventByEventTypeAndOwnerIdAndLayer(anyKind, 0, 0);

    // The first row of a role name wins.
    auto& dic = RelatedRolsDic();
    // Shared() gives the dictionary its own hold on the row, which therefore outlives the list
    // walked here.
    auto rows = LBase::ListAll<ESkillRelatedRole>();
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (!dic.contains(it->RoleName)) dic.emplace(it->RoleName, it.Shared());
}

// `type` is the record type whose rows are out of date. Lists obtained by reference from its
// indexes must not be used after this call.
void LObjectIndex::ClearIndex(const std::type_info& type) {
    RegisterTypedIndexes();
    // A type without an entry has had no text index requested so far, so there is nothing to erase
    // by name.
    if (auto name = ClassNames().find(type); name != ClassNames().end()) {
        // The "_" closes the class name: the prefix "ERole_" does not match an index called
        // "ERoleLevel_ModelName", which "ERole" alone would.
        const std::string prefix = name->second + "_";
        std::erase_if(ObjectIndex(), [&](const auto& entry) { return entry.first.starts_with(prefix); });
    }
    // The loop goes on after a match, because one record type can have several typed indexes, as
    // EStatusEvent does.
    for (auto& [covered, index] : Typed().all)
        if (covered == std::type_index(type)) index->Clear();
}

void LObjectIndex::ClearAll() {
    RegisterTypedIndexes();
    // Text indexes are removed from their map, while typed ones are only emptied: the accessors
    // hold references to those objects, which therefore stay registered.
    ObjectIndex().clear();
    for (auto& entry : Typed().all) entry.second->Clear();
}

}  // namespace Model::Logic
