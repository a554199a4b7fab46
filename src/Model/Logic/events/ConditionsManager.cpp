#include "Model/Logic/events/ConditionsManager.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

bool ConditionsManager::AllConditionsAgreed(const std::vector<std::shared_ptr<OneConditions>>& conditionsList,
                                            const zn::Ref<zn::SceneObject>&) {
    if (conditionsList.empty()) return true;
    NotBuilt("ConditionsManager::AllConditionsAgreed");
    return false;
}

bool ConditionsManager::AllConditionsAgreedEx(
    const std::vector<std::shared_ptr<Entity::EGameCondition>>& conditionsList, const zn::Ref<zn::SceneObject>&) {
    if (conditionsList.empty()) return true;
    NotBuilt("ConditionsManager::AllConditionsAgreedEx");
    return false;
}

}  // namespace Model::Logic
