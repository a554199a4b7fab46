#include "npc/AIContorller.h"

#include "utility/NotBuilt.h"

void AIContorller::ChangeActionModel(bool) { NotBuilt("AIContorller::ChangeActionModel"); }

bool AIContorller::PartLifeOtherDead(const std::vector<std::string>&) {
    NotBuilt("AIContorller::PartLifeOtherDead");
    return false;
}
