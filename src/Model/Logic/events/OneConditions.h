#pragma once
// One condition in evaluation: a game variable compared with a target. Made anew for every evaluation, so a target
// filled from the asking object never reaches the row.
#include <string>

#include "Model/Entity/CompareType.h"
#include "Model/Entity/SystemParams.h"

namespace Model::Logic {

class OneConditions {
public:
    Entity::SystemParams Name{};
    Entity::CompareType CompareType{};
    std::string TargetValue;
    std::string Parameters;
};

}  // namespace Model::Logic
