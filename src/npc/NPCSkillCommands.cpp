/*
 * Finds the skill cast record whose CommandID matches this command, remembers it, and answers from
 * it whether the skill is cooling down.
 */
#include "npc/NPCSkillCommands.h"

#include "Model/InstanceModel/IMRole.h"
#include "characters/CharInstanceModel.h"
#include "utility/Utility.h"

std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> NPCSkillCommands::GetSkillCast(CharInstanceModel& charInstance) {
    if (SkillCast) return SkillCast;
    if (!charInstance.RoleStatus || !charInstance.RoleStatus->SkillCastList) return nullptr;
    const int command = Utility::ToInt(SkillCommand);
    for (const auto& cast : *charInstance.RoleStatus->SkillCastList) {
        if (cast && cast->CommandID == command) {
            SkillCast = cast;
            break;
        }
    }
    // Null after a failed search; nothing is remembered then, so the next call searches again.
    return SkillCast;
}

bool NPCSkillCommands::IsCoolingTime(CharInstanceModel& charInstance) {
    const auto cast = GetSkillCast(charInstance);
    return cast && cast->CurrentCoolingTime > 0;
}
