#include "Model/Logic/skills/LSkillEmphasis.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

std::vector<std::shared_ptr<Entity::ESkillEmphasis>> LSkillEmphasis::ListByRoleName(const std::string&) {
    NotBuilt("LSkillEmphasis::ListByRoleName");
    return {};
}

}  // namespace Model::Logic
