#include "npc/IMNPC.h"
#include "npc/NPCRestActions.h"

#include "utility/NotBuilt.h"

void NPCFollowAction::Init() { NotBuilt("NPCFollowAction::Init"); }

bool NPCFollowAction::CanAction() {
    NotBuilt("NPCFollowAction::CanAction");
    return false;
}

void NPCFollowAction::Action(IMNPC&) { NotBuilt("NPCFollowAction::Action"); }

void NPCFollowAction::SetMaxPosition() { NotBuilt("NPCFollowAction::SetMaxPosition"); }
