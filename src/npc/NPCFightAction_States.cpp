#include "npc/NPCFightAction.h"

#include "utility/NotBuilt.h"

NPCFightAction::Skill NPCFightAction::ChangeState(CharCtr&) {
    NotBuilt("NPCFightAction::ChangeState");
    return nullptr;
}

void NPCFightAction::ActionByState(CharCtr&, const Skill&) { NotBuilt("NPCFightAction::ActionByState"); }

bool NPCFightAction::SkillOrThink(const Skill&, CharCtr&) {
    NotBuilt("NPCFightAction::SkillOrThink");
    return false;
}

void NPCFightAction::ChaseOrThink() { NotBuilt("NPCFightAction::ChaseOrThink"); }

void NPCFightAction::MoveHeight(CharCtr&) { NotBuilt("NPCFightAction::MoveHeight"); }
