#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LObjectIndex.h"

namespace Model::Logic {

std::optional<std::string> LPlayerStatus::GetSkillRelatedRoleName(std::string_view roleName) {
    const auto related = LObjectIndex::GetSkillRelatedRoleByRoleName(roleName);
    if (!related) return std::nullopt;
    return related->RelatedName;
}

}  // namespace Model::Logic
