#pragma once
// Queries and deletions over the role tables, for editing tools. All class-level.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Model::Entity {
class ERoleSkillCast;
}

namespace Model::Logic {

class LRole {
public:
    // The distinct combo types of the role's initial cast rows, in order of first appearance.
    static std::vector<std::string> ListRoleSkillType(std::string_view roleName);
    // The distinct combo types of the role's cast rows, in order of first appearance.
    static std::vector<std::string> ListRoleSkillCastType(std::string_view roleName);
    static std::vector<std::shared_ptr<Entity::ERoleSkillCast>> ListRoleSkillCastType(std::string_view roleName,
                                                                                      std::string_view comboType);
    // Deletes the role row and every row that belongs to the role.
    static void DeleteRole(int roleID);
};

}  // namespace Model::Logic
