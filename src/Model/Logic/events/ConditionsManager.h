#pragma once
// Evaluates game conditions: each compares one game variable (the player's level, the tasks in progress, the
// doors open at a step ...) with a target text. Owners ask before they act; the answer is yes or no, read fresh
// at every call.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Model/Entity/CompareType.h"
#include "Model/Entity/SystemParams.h"
#include "Model/Logic/events/OneConditions.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EGameCondition;
}

namespace Model::Logic {

class ConditionsManager {
public:
    // The value of a game variable: a truth, a whole number, a number, a text or a list of texts.
    using SystemValue = std::variant<bool, int, double, std::string, std::vector<std::string>>;

    // The conditions of the latest AllConditionsAgreedEx, reused by every call.
    static inline std::vector<std::shared_ptr<OneConditions>> cList;

    // True when every condition holds; an empty list holds. An empty door or switch target is filled from a door
    // or switch on or under the sender. A malformed int or bool target fails to the caller.
    static bool AllConditionsAgreed(const std::vector<std::shared_ptr<OneConditions>>& conditionsList,
                                    const zn::Ref<zn::SceneObject>& sender);
    // The same over condition rows, each read into a condition first.
    static bool AllConditionsAgreedEx(const std::vector<std::shared_ptr<Entity::EGameCondition>>& conditionsList,
                                      const zn::Ref<zn::SceneObject>& sender);
    // The current value of one variable; none when it has none (no player, a failed read, which is logged).
    static std::optional<SystemValue> GetSystemParams(Entity::SystemParams name, const std::string& parameters,
                                                      const zn::Ref<zn::SceneObject>& sender);
    // One comparison of the value with the target, by the value's kind.
    static bool CompareValue(const SystemValue& current, Entity::CompareType compareType, const std::string& target,
                             const zn::Ref<zn::SceneObject>& sender);
};

}  // namespace Model::Logic
