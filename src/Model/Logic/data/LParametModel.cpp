#include "Model/Logic/data/LParametModel.h"

#include "Model/Logic/data/LBase.h"
#include "utility/Utility.h"

namespace Model::Logic {

std::shared_ptr<Entity::EParametModel> LParametModel::GetByModelName(std::string_view group,
                                                                     std::string_view modelName) {
    const std::string g = TextUtil::ToLower(group), m = TextUtil::ToLower(modelName);
    auto rows = LBase::ListAll<Entity::EParametModel>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (TextUtil::ToLower(rows[i].Group) == g && TextUtil::ToLower(rows[i].ModelName) == m) return rows.Shared(i);
    return nullptr;
}

}  // namespace Model::Logic
