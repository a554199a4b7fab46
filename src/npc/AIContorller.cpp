#include "npc/AIContorller.h"

#include "utility/NotBuilt.h"

void AIContorller::Stop() { NotBuilt("AIContorller::Stop"); }
