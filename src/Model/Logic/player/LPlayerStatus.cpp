/*
 * Resolves whose skill data a role uses by asking LObjectIndex for its related-role row and
 * handing on the name found there.
 */
#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

zn::Ref<zn::SceneObject> LPlayerStatus::GetCurrentPlayer() {
    NotBuilt("LPlayerStatus::GetCurrentPlayer");
    return nullptr;
}

std::shared_ptr<InstanceModel::IMRole> LPlayerStatus::GetCurrentPlayerStatus() {
    NotBuilt("LPlayerStatus::GetCurrentPlayerStatus");
    return nullptr;
}

std::optional<std::string> LPlayerStatus::GetSkillRelatedRoleName(std::string_view roleName) {
    const auto related = LObjectIndex::GetSkillRelatedRoleByRoleName(roleName);
    // No row gives an empty optional, not the role's own name, so the caller must choose what to
    // fall back on.
    if (!related) return std::nullopt;
    return related->RelatedName;
}

}  // namespace Model::Logic
