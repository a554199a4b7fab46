#pragma once
// One condition in evaluation: a game variable compared with a target.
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
