#include "npc/NPCFightAction.h"

#include "utility/NotBuilt.h"

NPCFightAction::Skill NPCFightAction::GetEnableSkill() {
    NotBuilt("NPCFightAction::GetEnableSkill");
    return nullptr;
}

NPCFightAction::Skill NPCFightAction::GetMaxAttackX(const std::vector<Skill>&) {
    NotBuilt("NPCFightAction::GetMaxAttackX");
    return nullptr;
}

void NPCFightAction::ProcessSkillEndEvent() { NotBuilt("NPCFightAction::ProcessSkillEndEvent"); }

void NPCFightAction::NPCSkillAttack(const Skill&, CharCtr&) { NotBuilt("NPCFightAction::NPCSkillAttack"); }

void NPCFightAction::DoAiNextCommand() { NotBuilt("NPCFightAction::DoAiNextCommand"); }

void NPCFightAction::CastNPCSkill(int, CharCtr&) { NotBuilt("NPCFightAction::CastNPCSkill"); }

NPCFightAction::Skill NPCFightAction::GetSkill(int) const {
    NotBuilt("NPCFightAction::GetSkill");
    return nullptr;
}
