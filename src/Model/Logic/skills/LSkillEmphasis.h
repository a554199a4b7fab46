#pragma once
// Row access to the skill emphases of a role.
#include <memory>
#include <string>
#include <vector>

namespace Model::Entity {
class ESkillEmphasis;
}

namespace Model::Logic {

class LSkillEmphasis {
public:
    // The emphasis rows of the role, in table order.
    static std::vector<std::shared_ptr<Entity::ESkillEmphasis>> ListByRoleName(const std::string& roleName);
};

}  // namespace Model::Logic
