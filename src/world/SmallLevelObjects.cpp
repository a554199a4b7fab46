#include "world/SmallLevelObjects.h"

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Logic/data/LObjectIndex.h"

const std::vector<std::shared_ptr<Model::Entity::EGameCondition>>& ObjStatus::getConditionList(int id) {
    // The first call decides the list; the object keeps it whatever id later calls name.
    if (!conditionListBuilt_) {
        const auto& rows = Model::Logic::LObjectIndex::ListGateGameConditionByTypeAndOwnerID(
            Model::Entity::GateModelType::GateObj, id);
        conditionList_.assign(rows.begin(), rows.end());
        conditionListBuilt_ = true;
    }
    return conditionList_;
}
