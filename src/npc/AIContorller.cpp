#include "npc/AIContorller.h"

#include "utility/NotBuilt.h"

void AIContorller::Stop() { NotBuilt("AIContorller::Stop"); }
void AIContorller::Born() { NotBuilt("AIContorller::Born"); }
void NPCAction::EndAction() { NotBuilt("NPCAction::EndAction"); }
