#include "npc/NPCFightAction.h"
#include "npc/IMNPC.h"

#include "utility/NotBuilt.h"

void NPCFightAction::Init() { NotBuilt("NPCFightAction::Init"); }

void NPCFightAction::UpdateAction() { NotBuilt("NPCFightAction::UpdateAction"); }

bool NPCFightAction::CanAction() {
    NotBuilt("NPCFightAction::CanAction");
    return false;
}

void NPCFightAction::Action(IMNPC&) { NotBuilt("NPCFightAction::Action"); }

void NPCFightAction::EndAction() { NotBuilt("NPCFightAction::EndAction"); }

void NPCFightAction::ForceToThink() { NotBuilt("NPCFightAction::ForceToThink"); }

void NPCFightAction::EnterFightState(CharCtr&) { NotBuilt("NPCFightAction::EnterFightState"); }

void NPCFightAction::MoveToBattlePosition(CharCtr&) { NotBuilt("NPCFightAction::MoveToBattlePosition"); }

float NPCFightAction::SmallestAttackHeight() const {
    NotBuilt("NPCFightAction::SmallestAttackHeight");
    return 0;
}
