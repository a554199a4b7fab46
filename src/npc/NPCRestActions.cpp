#include "npc/NPCRestActions.h"
#include "npc/IMNPC.h"
#include "world/SmallLevelObjects.h"

#include "utility/NotBuilt.h"

void NPCSitDownAction::Init() { NotBuilt("NPCSitDownAction::Init"); }

void NPCSitDownAction::UpdateAction() { NotBuilt("NPCSitDownAction::UpdateAction"); }

bool NPCSitDownAction::CanAction() {
    NotBuilt("NPCSitDownAction::CanAction");
    return false;
}

void NPCSitDownAction::Action(IMNPC&) { NotBuilt("NPCSitDownAction::Action"); }

void NPCSitDownAction::BreakAction() { NotBuilt("NPCSitDownAction::BreakAction"); }

void NPCSitDownAction::EndAction() { NotBuilt("NPCSitDownAction::EndAction"); }

zn::Ref<ChairObj> NPCSitDownAction::FindTarget() {
    NotBuilt("NPCSitDownAction::FindTarget");
    return {};
}

void NPCLayDownAction::Init() { NotBuilt("NPCLayDownAction::Init"); }

void NPCLayDownAction::UpdateAction() { NotBuilt("NPCLayDownAction::UpdateAction"); }

bool NPCLayDownAction::CanAction() {
    NotBuilt("NPCLayDownAction::CanAction");
    return false;
}

void NPCLayDownAction::Action(IMNPC&) { NotBuilt("NPCLayDownAction::Action"); }

void NPCLayDownAction::BreakAction() { NotBuilt("NPCLayDownAction::BreakAction"); }

void NPCLayDownAction::EndAction() { NotBuilt("NPCLayDownAction::EndAction"); }

zn::Ref<BedObj> NPCLayDownAction::FindTarget() {
    NotBuilt("NPCLayDownAction::FindTarget");
    return {};
}
