#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

#include "utility/NotBuilt.h"

void NPCWorkAction::Init() { NotBuilt("NPCWorkAction::Init"); }

bool NPCWorkAction::CanAction() {
    NotBuilt("NPCWorkAction::CanAction");
    return false;
}

void NPCWorkAction::Action(IMNPC&) { NotBuilt("NPCWorkAction::Action"); }

void NPCWorkAction::BreakAction() { NotBuilt("NPCWorkAction::BreakAction"); }

void NPCWorkAction::EndAction() { NotBuilt("NPCWorkAction::EndAction"); }

void NPCCustomAction::Init() { NotBuilt("NPCCustomAction::Init"); }

bool NPCCustomAction::CanAction() {
    NotBuilt("NPCCustomAction::CanAction");
    return false;
}

void NPCCustomAction::Action(IMNPC&) { NotBuilt("NPCCustomAction::Action"); }

void NPCCustom3Action::Init() { NotBuilt("NPCCustom3Action::Init"); }

bool NPCCustom3Action::CanAction() {
    NotBuilt("NPCCustom3Action::CanAction");
    return false;
}

void NPCCustom3Action::Action(IMNPC&) { NotBuilt("NPCCustom3Action::Action"); }

void NPCCustom3Action::BreakAction() { NotBuilt("NPCCustom3Action::BreakAction"); }

void NPCCustom3Action::EndAction() { NotBuilt("NPCCustom3Action::EndAction"); }
