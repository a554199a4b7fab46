#pragma once
// The secondary indexes over table rows, built on first use. This part holds what the table write-back calls, and
// the lookups that the table records reach their related rows through.
#include <memory>
#include <string>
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
class ECharActionList;
class ECharActionModel;
class ECharFightActionStep;
class ECharGroupEvent;
class EActionEvent;
class EDramaItem;
class EFBX;
class EFightRoleAttribute;
class EGameCondition;
class EGameEvent;
class EGateObject;
class ERole;
class ERoleLevel;
class ERoleSkillCastInit;
class EStoryEvent;
}  // namespace Model::Entity

namespace Model::Logic {

class LObjectIndex {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // Forgets the indexes over a record type, so that they are built again from the changed table.
    static void ClearIndex(const std::type_info& type);

    // Lookups that the rows of the skill, status, missile and progression tables make on first use. A list is the
    // index's own (or one shared empty list); none of them is a copy.
    static std::shared_ptr<Entity::EStatusFightAttribute> GetStatusFightAttributeByTypeAndOwnerID(
        Entity::ModelType type, int ownerID);
    static const std::vector<std::shared_ptr<Entity::EGameObjectEvent>>& ListGameObjectEventByObjectID(int objectID);
    static const std::vector<std::shared_ptr<Entity::ETaskExcute>>& ListTaskExcuteByTaskID(int taskID);
    // The first row of the role name; none before the start-up has built the indexes.
    static std::shared_ptr<Entity::ESkillRelatedRole> GetSkillRelatedRoleByRoleName(std::string_view roleName);
    // Lookups of the table records. "Index list" results are the index's own list, or one shared empty list;
    // "new list" results are made for the caller; single rows are the first in table order.
    static std::shared_ptr<Entity::ERole> GetRoleByRoleName(std::string_view roleName);
    // Never none: a shared empty set when no row has that owner.
    static std::shared_ptr<Entity::EFightRoleAttribute> GetFightRoleAttributeByTypeAndOwnerID(Entity::ModelType type,
                                                                                              int ownerID);
    static std::shared_ptr<Entity::ECharActionModel> GetCharActionModelByModelName(std::string_view modelName);
    static const List<Entity::EDramaItem>& ListDramaItemByDramaID(int dramaID);
    static List<Entity::EFBX> ListFBXEffectByCharName(std::string_view charName);
    static const List<Entity::EGameCondition>& ListGameConditionByTypeAndOwnerID(Entity::ModelType type, int ownerID);
    static const List<Entity::EGameEvent>& ListGameEventByTypeAndOwnerID(Entity::ModelType type, int ownerID);
    static const List<Entity::EGateGameCondition>& ListGateGameConditionByTypeAndOwnerID(Entity::GateModelType type,
                                                                                         int ownerID);
    static const List<Entity::EGateGameEvent>& ListGateGameEventByTypeAndOwnerID(Entity::GateModelType type,
                                                                                 int ownerID);
    static List<Entity::ERoleSkillCastInit> ListRoleSkillCastInitByCharName(std::string_view charName);
    static const List<Entity::EGateObject>& ListGateObjByGateID(int gateID);
    static List<Entity::ERoleLevel> ListRoleLevelByModelName(std::string_view modelName);
    static const List<Entity::ECharActionList>& ListCharActionByModelID(int modelID);
    static const List<Entity::ECharFightActionStep>& ListCharFightActionStepByModelID(int modelID);
    static const List<Entity::EStoryEvent>& ListStoryEventByOwnerIDAndFrame(int ownerID, int frame);
    static const List<Entity::EActionEvent>& ListActionEventByOwnerIDAndFrame(int ownerID, int frame);
    static const List<Entity::ECharGroupEvent>& ListCharGroupEventByOwnerIDAndFrame(int ownerID, int frame);
};

}  // namespace Model::Logic
