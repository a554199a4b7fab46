/*
 * Picks one role's skill emphasis rows by walking the whole table; the result holds shared
 * pointers to rows, and an unknown role gives an empty list.
 */
#include "Model/Logic/skills/LSkillEmphasis.h"

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"

namespace Model::Logic {

std::vector<std::shared_ptr<Entity::ESkillEmphasis>> LSkillEmphasis::ListByRoleName(const std::string& roleName) {
    std::vector<std::shared_ptr<Entity::ESkillEmphasis>> out;
    const auto rows = LBase::ListAll<Entity::ESkillEmphasis>();
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (it->Role == roleName) out.push_back(it.Shared());
    return out;
}

}  // namespace Model::Logic
