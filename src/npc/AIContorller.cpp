#include "npc/AIContorller.h"

#include "utility/NotBuilt.h"

void AIContorller::Stop() { NotBuilt("AIContorller::Stop"); }

void AIContorller::Born() { NotBuilt("AIContorller::Born"); }

bool AIContorller::IsInFighting() const {
    NotBuilt("AIContorller::IsInFighting");
    return false;
}

void AIContorller::NPCRandomMoveSpeed() { NotBuilt("AIContorller::NPCRandomMoveSpeed"); }
