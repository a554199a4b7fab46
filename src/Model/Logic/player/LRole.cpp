#include "Model/Logic/player/LRole.h"

#include "Model/Entity/RoleRecords.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

std::vector<std::string> LRole::ListRoleSkillType(std::string_view) {
    NotBuilt("LRole::ListRoleSkillType");
    return {};
}
std::vector<std::string> LRole::ListRoleSkillCastType(std::string_view) {
    NotBuilt("LRole::ListRoleSkillCastType");
    return {};
}
std::vector<std::shared_ptr<Entity::ERoleSkillCast>> LRole::ListRoleSkillCastType(std::string_view, std::string_view) {
    NotBuilt("LRole::ListRoleSkillCastType");
    return {};
}
void LRole::DeleteRole(int) { NotBuilt("LRole::DeleteRole"); }

}  // namespace Model::Logic
