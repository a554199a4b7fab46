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

std::optional<ConditionsManager::SystemValue> ConditionsManager::GetSystemParams(Entity::SystemParams,
                                                                                 const std::string&,
                                                                                 const zn::Ref<zn::SceneObject>&) {
    NotBuilt("ConditionsManager::GetSystemParams");
    return std::nullopt;
}

bool ConditionsManager::CompareValue(const SystemValue&, Entity::CompareType, const std::string&,
                                     const zn::Ref<zn::SceneObject>&) {
    NotBuilt("ConditionsManager::CompareValue");
    return false;
}

}  // namespace Model::Logic
