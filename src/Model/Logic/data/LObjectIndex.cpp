#include "Model/Logic/data/LObjectIndex.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {
namespace {

template <class T>
const std::vector<std::shared_ptr<T>>& EmptyList() {
    static const std::vector<std::shared_ptr<T>> empty;
    return empty;
}

}  // namespace

void LObjectIndex::ClearIndex(const std::type_info&) { NotBuilt("LObjectIndex::ClearIndex"); }

std::shared_ptr<Entity::EStatusFightAttribute> LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID(Entity::ModelType,
                                                                                                     int) {
    NotBuilt("LObjectIndex::GetStatusFightAttributeByTypeAndOwnerID");
    return nullptr;
}

const std::vector<std::shared_ptr<Entity::EGameObjectEvent>>& LObjectIndex::ListGameObjectEventByObjectID(int) {
    NotBuilt("LObjectIndex::ListGameObjectEventByObjectID");
    return EmptyList<Entity::EGameObjectEvent>();
}

const std::vector<std::shared_ptr<Entity::ETaskExcute>>& LObjectIndex::ListTaskExcuteByTaskID(int) {
    NotBuilt("LObjectIndex::ListTaskExcuteByTaskID");
    return EmptyList<Entity::ETaskExcute>();
}

const std::vector<std::shared_ptr<Entity::EGateGameCondition>>& LObjectIndex::ListGateGameConditionByTypeAndOwnerID(
    Entity::GateModelType, int) {
    NotBuilt("LObjectIndex::ListGateGameConditionByTypeAndOwnerID");
    return EmptyList<Entity::EGateGameCondition>();
}

const std::vector<std::shared_ptr<Entity::EGateGameEvent>>& LObjectIndex::ListGateGameEventByTypeAndOwnerID(
    Entity::GateModelType, int) {
    NotBuilt("LObjectIndex::ListGateGameEventByTypeAndOwnerID");
    return EmptyList<Entity::EGateGameEvent>();
}

std::shared_ptr<Entity::ESkillRelatedRole> LObjectIndex::GetSkillRelatedRoleByRoleName(std::string_view) {
    NotBuilt("LObjectIndex::GetSkillRelatedRoleByRoleName");
    return nullptr;
}

}  // namespace Model::Logic
