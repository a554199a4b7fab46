#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

#include "utility/NotBuilt.h"

bool NPCWalkToAction::CanAction() {
    NotBuilt("NPCWalkToAction::CanAction");
    return false;
}

void NPCWalkToAction::Action(IMNPC&) { NotBuilt("NPCWalkToAction::Action"); }

void NPCWalkToAction::BreakAction() { NotBuilt("NPCWalkToAction::BreakAction"); }

void NPCWalkToAction::EndAction() { NotBuilt("NPCWalkToAction::EndAction"); }

bool NPCWalkGuardAction::CanAction() {
    NotBuilt("NPCWalkGuardAction::CanAction");
    return false;
}

void NPCWalkGuardAction::Action(IMNPC&) { NotBuilt("NPCWalkGuardAction::Action"); }

void NPCWalkGuardAction::EndAction() { NotBuilt("NPCWalkGuardAction::EndAction"); }

zn::Vec3 NPCWalkGuardAction::FindNextPoint() {
    NotBuilt("NPCWalkGuardAction::FindNextPoint");
    return zn::Vec3{0};
}
