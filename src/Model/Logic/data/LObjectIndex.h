#pragma once
// The secondary indexes over table rows, built on first use. This part holds what the table write-back calls.
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Model/Entity/GateModelType.h"
#include "Model/Entity/ModelType.h"

namespace Model::Entity {
class EStatusFightAttribute;
class EGameObjectEvent;
class ETaskExcute;
class EGateGameCondition;
class EGateGameEvent;
class ESkillRelatedRole;
}  // namespace Model::Entity

namespace Model::Logic {

class LObjectIndex {
public:
    // Forgets the indexes over a record type, so that they are built again from the changed table.
    static void ClearIndex(const std::type_info& type);

    // Lookups that the rows of the skill, status, missile and progression tables make on first use. A list is the
    // index's own (or one shared empty list); none of them is a copy.
    static std::shared_ptr<Entity::EStatusFightAttribute> GetStatusFightAttributeByTypeAndOwnerID(
        Entity::ModelType type, int ownerID);
    static const std::vector<std::shared_ptr<Entity::EGameObjectEvent>>& ListGameObjectEventByObjectID(int objectID);
    static const std::vector<std::shared_ptr<Entity::ETaskExcute>>& ListTaskExcuteByTaskID(int taskID);
    static const std::vector<std::shared_ptr<Entity::EGateGameCondition>>& ListGateGameConditionByTypeAndOwnerID(
        Entity::GateModelType type, int ownerID);
    static const std::vector<std::shared_ptr<Entity::EGateGameEvent>>& ListGateGameEventByTypeAndOwnerID(
        Entity::GateModelType type, int ownerID);
    // The first row of the role name; none before the start-up has built the indexes.
    static std::shared_ptr<Entity::ESkillRelatedRole> GetSkillRelatedRoleByRoleName(std::string_view roleName);
};

}  // namespace Model::Logic
