#include "world/SmallLevelObjects.h"

#include "utility/NotBuilt.h"

const std::vector<std::shared_ptr<Model::Entity::EGameCondition>>& ObjStatus::getConditionList(int) {
    NotBuilt("ObjStatus::getConditionList");
    return conditionList_;
}
