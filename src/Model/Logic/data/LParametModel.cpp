/*
 * Looks up a descriptor by scanning the table row by row on each call, with no index kept between
 * calls.
 */
#include "Model/Logic/data/LParametModel.h"

#include "Model/Logic/data/LBase.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Logic {

std::shared_ptr<Entity::EParametModel> LParametModel::GetByModelName(std::string_view group,
                                                                     std::string_view modelName) {
    // The arguments are lowered once here; a row's ModelName is lowered only where its Group
    // already matched.
    const std::string g = zn::text::ToLower(group), m = zn::text::ToLower(modelName);
    auto rows = LBase::ListAll<Entity::EParametModel>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (zn::text::ToLower(rows[i].Group) == g && zn::text::ToLower(rows[i].ModelName) == m) return rows.Shared(i);
    return nullptr;
}

}  // namespace Model::Logic
