#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

#include "utility/NotBuilt.h"

void NPCTalkAction::Init() { NotBuilt("NPCTalkAction::Init"); }

bool NPCTalkAction::CanAction() {
    NotBuilt("NPCTalkAction::CanAction");
    return false;
}

void NPCTalkAction::Action(IMNPC&) { NotBuilt("NPCTalkAction::Action"); }

void NPCTalkAction::EndAction() { NotBuilt("NPCTalkAction::EndAction"); }
