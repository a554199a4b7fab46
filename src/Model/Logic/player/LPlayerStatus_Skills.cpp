#include "Model/Logic/player/LPlayerStatus.h"

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

std::optional<std::string> LPlayerStatus::GetSkillRelatedRoleName(std::string_view roleName) {
    const auto related = LObjectIndex::GetSkillRelatedRoleByRoleName(roleName);
    if (!related) return std::nullopt;
    return related->RelatedName;
}
std::vector<std::shared_ptr<InstanceModel::IMRoleSkillCast>> LPlayerStatus::GetInitSkillCast(std::string_view) {
    NotBuilt("LPlayerStatus::GetInitSkillCast");
    return {};
}
void LPlayerStatus::ReSetInitSkillCast(const IMRolePtr&, std::string_view) {
    NotBuilt("LPlayerStatus::ReSetInitSkillCast");
}
void LPlayerStatus::EnableCastSkill(const IMRolePtr&, Entity::InputCode, int) {
    NotBuilt("LPlayerStatus::EnableCastSkill");
}
std::shared_ptr<InstanceModel::IMRoleSkillCast> LPlayerStatus::GetCastSkill(const IMRolePtr&, Entity::InputCode) {
    NotBuilt("LPlayerStatus::GetCastSkill");
    return {};
}
void LPlayerStatus::ToggleComboSkill() { NotBuilt("LPlayerStatus::ToggleComboSkill"); }
void LPlayerStatus::AddPassiveSkills(int, int, bool) { NotBuilt("LPlayerStatus::AddPassiveSkills"); }
void LPlayerStatus::RemovePassiveSkills(int, bool) { NotBuilt("LPlayerStatus::RemovePassiveSkills"); }
void LPlayerStatus::InitBuffs(const zn::Ref<zn::SceneObject>&, const RolePtr&) { NotBuilt("LPlayerStatus::InitBuffs"); }
void LPlayerStatus::ClearReplisome() { NotBuilt("LPlayerStatus::ClearReplisome"); }

}  // namespace Model::Logic
