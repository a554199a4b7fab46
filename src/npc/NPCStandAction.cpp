#include "npc/IMNPC.h"
#include "npc/NPCRestActions.h"

#include "utility/NotBuilt.h"

void NPCStandAction::Init() { NotBuilt("NPCStandAction::Init"); }

bool NPCStandAction::CanAction() {
    NotBuilt("NPCStandAction::CanAction");
    return false;
}

void NPCStandAction::Action(IMNPC&) { NotBuilt("NPCStandAction::Action"); }

void NPCStandAction::Leisure() { NotBuilt("NPCStandAction::Leisure"); }

void NPCStandAction::PlayMotion() { NotBuilt("NPCStandAction::PlayMotion"); }
