#pragma once
// Evaluates the game conditions of rows and objects.
#include <memory>
#include <vector>

#include "Model/Logic/events/OneConditions.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EGameCondition;
}

namespace Model::Logic {

class ConditionsManager {
public:
    // True when every condition holds; an empty list holds.
    static bool AllConditionsAgreed(const std::vector<std::shared_ptr<OneConditions>>& conditionsList,
                                    const zn::Ref<zn::SceneObject>& sender);
    // The same over condition rows, each read into a condition first.
    static bool AllConditionsAgreedEx(const std::vector<std::shared_ptr<Entity::EGameCondition>>& conditionsList,
                                      const zn::Ref<zn::SceneObject>& sender);
};

}  // namespace Model::Logic
