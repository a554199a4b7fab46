#include "Model/Logic/data/LObjectIndex.h"

#include "Model/Entity/StatusAttributeRecords.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {
namespace {

// The shared empty result of a list lookup.
template <class T>
const LObjectIndex::List<T>& Empty() {
    static const LObjectIndex::List<T> empty;
    return empty;
}

}  // namespace

void LObjectIndex::ClearIndex(const std::type_info&) { NotBuilt("LObjectIndex::ClearIndex"); }

std::shared_ptr<Entity::EStatusFightAttribute> LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID(Entity::ModelType,
                                                                                                     int) {
    NotBuilt("LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID");
    static const auto empty = std::make_shared<Entity::EStatusFightAttribute>();
    return empty;
}

const std::vector<std::shared_ptr<Entity::EGameObjectEvent>>& LObjectIndex::ListGameObjectEventByObjectID(int) {
    NotBuilt("LObjectIndex::ListGameObjectEventByObjectID");
    return Empty<Entity::EGameObjectEvent>();
}

const std::vector<std::shared_ptr<Entity::ETaskExcute>>& LObjectIndex::ListTaskExcuteByTaskID(int) {
    NotBuilt("LObjectIndex::ListTaskExcuteByTaskID");
    return Empty<Entity::ETaskExcute>();
}

std::shared_ptr<Entity::ESkillRelatedRole> LObjectIndex::GetSkillRelatedRoleByRoleName(std::string_view) {
    NotBuilt("LObjectIndex::GetSkillRelatedRoleByRoleName");
    return nullptr;
}

// The indexes themselves come with their own part; until then every lookup finds nothing.
std::shared_ptr<Entity::ERole> LObjectIndex::GetRoleByRoleName(std::string_view) {
    NotBuilt("LObjectIndex::GetRoleByRoleName");
    return nullptr;
}
std::shared_ptr<Entity::EFightRoleAttribute> LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType,
                                                                                                 int) {
    NotBuilt("LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID");
    static const auto empty = std::make_shared<Entity::EFightRoleAttribute>();
    return empty;
}
std::shared_ptr<Entity::ECharActionModel> LObjectIndex::GetCharActionModelByModelName(std::string_view) {
    NotBuilt("LObjectIndex::GetCharActionModelByModelName");
    return nullptr;
}
const LObjectIndex::List<Entity::EDramaItem>& LObjectIndex::ListDramaItemByDramaID(int) {
    NotBuilt("LObjectIndex::ListDramaItemByDramaID");
    return Empty<Entity::EDramaItem>();
}
LObjectIndex::List<Entity::EFBX> LObjectIndex::ListFBXEffectByCharName(std::string_view) {
    NotBuilt("LObjectIndex::ListFBXEffectByCharName");
    return {};
}
const LObjectIndex::List<Entity::EGameCondition>& LObjectIndex::ListGameConditionByTypeAndOwnerID(Entity::ModelType,
                                                                                                  int) {
    NotBuilt("LObjectIndex::ListGameConditionByTypeAndOwnerID");
    return Empty<Entity::EGameCondition>();
}
const LObjectIndex::List<Entity::EGameEvent>& LObjectIndex::ListGameEventByTypeAndOwnerID(Entity::ModelType, int) {
    NotBuilt("LObjectIndex::ListGameEventByTypeAndOwnerID");
    return Empty<Entity::EGameEvent>();
}
const LObjectIndex::List<Entity::EGateGameCondition>& LObjectIndex::ListGateGameConditionByTypeAndOwnerID(
    Entity::GateModelType, int) {
    NotBuilt("LObjectIndex::ListGateGameConditionByTypeAndOwnerID");
    return Empty<Entity::EGateGameCondition>();
}
const LObjectIndex::List<Entity::EGateGameEvent>& LObjectIndex::ListGateGameEventByTypeAndOwnerID(Entity::GateModelType,
                                                                                                  int) {
    NotBuilt("LObjectIndex::ListGateGameEventByTypeAndOwnerID");
    return Empty<Entity::EGateGameEvent>();
}
LObjectIndex::List<Entity::ERoleSkillCastInit> LObjectIndex::ListRoleSkillCastInitByCharName(std::string_view) {
    NotBuilt("LObjectIndex::ListRoleSkillCastInitByCharName");
    return {};
}
const LObjectIndex::List<Entity::EGateObject>& LObjectIndex::ListGateObjByGateID(int) {
    NotBuilt("LObjectIndex::ListGateObjByGateID");
    return Empty<Entity::EGateObject>();
}
LObjectIndex::List<Entity::ERoleLevel> LObjectIndex::ListRoleLevelByModelName(std::string_view) {
    NotBuilt("LObjectIndex::ListRoleLevelByModelName");
    return {};
}
const LObjectIndex::List<Entity::ECharActionList>& LObjectIndex::ListCharActionByModelID(int) {
    NotBuilt("LObjectIndex::ListCharActionByModelID");
    return Empty<Entity::ECharActionList>();
}
const LObjectIndex::List<Entity::ECharFightActionStep>& LObjectIndex::ListCharFightActionStepByModelID(int) {
    NotBuilt("LObjectIndex::ListCharFightActionStepByModelID");
    return Empty<Entity::ECharFightActionStep>();
}
const LObjectIndex::List<Entity::EStoryEvent>& LObjectIndex::ListStoryEventByOwnerIDAndFrame(int, int) {
    NotBuilt("LObjectIndex::ListStoryEventByOwnerIDAndFrame");
    return Empty<Entity::EStoryEvent>();
}
const LObjectIndex::List<Entity::EActionEvent>& LObjectIndex::ListActionEventByOwnerIDAndFrame(int, int) {
    NotBuilt("LObjectIndex::ListActionEventByOwnerIDAndFrame");
    return Empty<Entity::EActionEvent>();
}
const LObjectIndex::List<Entity::ECharGroupEvent>& LObjectIndex::ListCharGroupEventByOwnerIDAndFrame(int, int) {
    NotBuilt("LObjectIndex::ListCharGroupEventByOwnerIDAndFrame");
    return Empty<Entity::ECharGroupEvent>();
}

}  // namespace Model::Logic
