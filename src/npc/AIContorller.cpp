#include "npc/AIContorller.h"

#include "utility/NotBuilt.h"

void AIContorller::Stop() { NotBuilt("AIContorller::Stop"); }
void NPCAction::EndAction() { NotBuilt("NPCAction::EndAction"); }
