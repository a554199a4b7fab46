#include "Model/Logic/data/LEventsAndConditons.h"

#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"

namespace Model::Logic {
namespace {

// The IDs of an owner's rows, taken before the table changes: writing the table drops the index whose list
// this is. A row without an ID of its own (stored under a numbered key) cannot be named by ID, and deleting
// "ID 0" would take whichever such row comes first, so those rows are left alone.
template <class T>
std::vector<int> IdsOf(const std::vector<std::shared_ptr<T>>& rows) {
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows)
        if (row && row->ID != 0) ids.push_back(row->ID);
    return ids;
}

}  // namespace

void LEventsAndConditons::DeleteConditons(ModelType modeType, int ownerID) {
    LBase::DeleteAll<Entity::EGameCondition>(IdsOf(LObjectIndex::ListGameConditionByTypeAndOwnerID(modeType, ownerID)));
}

void LEventsAndConditons::DeleteEvents(ModelType modeType, int ownerID) {
    LBase::DeleteAll<Entity::EGameEvent>(IdsOf(LObjectIndex::ListGameEventByTypeAndOwnerID(modeType, ownerID)));
}

void LGateEventsAndConditons::DeleteConditons(GateModelType modeType, int ownerID) {
    LBase::DeleteAll<Entity::EGateGameCondition>(
        IdsOf(LObjectIndex::ListGateGameConditionByTypeAndOwnerID(modeType, ownerID)));
}

void LGateEventsAndConditons::DeleteEvents(GateModelType modeType, int ownerID) {
    LBase::DeleteAll<Entity::EGateGameEvent>(IdsOf(LObjectIndex::ListGateGameEventByTypeAndOwnerID(modeType, ownerID)));
}

}  // namespace Model::Logic
