#pragma once
// Finds parameter descriptor rows by the kind they describe.
#include <memory>
#include <string_view>

#include "Model/Entity/EParametModel.h"

namespace Model::Logic {

class LParametModel {
public:
    // The first descriptor row, in table order, whose Group and ModelName match ignoring letter case; null when none.
    static std::shared_ptr<Entity::EParametModel> GetByModelName(std::string_view group, std::string_view modelName);
};

}  // namespace Model::Logic
