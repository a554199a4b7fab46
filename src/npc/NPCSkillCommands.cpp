#include "npc/NPCSkillCommands.h"

#include "utility/NotBuilt.h"

std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> NPCSkillCommands::GetSkillCast(CharInstanceModel&) {
    NotBuilt("NPCSkillCommands::GetSkillCast");
    return nullptr;
}

bool NPCSkillCommands::IsCoolingTime(CharInstanceModel&) {
    NotBuilt("NPCSkillCommands::IsCoolingTime");
    return false;
}
