/*
 * Gives the input settings store its single shared instance, constructed on the first call and
 * reused after it.
 */
#include "Model/DAL/OtherStatusManager.h"
#include "utility/NotBuilt.h"

namespace Model::DAL {
OtherStatusManager& OtherStatusManager::Instance() {
    static OtherStatusManager manager;
    return manager;
}
}  // namespace Model::DAL

void Model::InstanceModel::IMOtherStatus::SetHandlePlan(int handle) {
    NotBuilt("IMOtherStatus::SetHandlePlan");
    HandlePlan = handle;
}
