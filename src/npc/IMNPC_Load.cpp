#include "npc/AIContorller.h"
#include "npc/IMNPC.h"

#include "utility/NotBuilt.h"

void IMNPC::LoadActionModel(AIContorller&, const std::string&) { NotBuilt("IMNPC::LoadActionModel"); }
