#include "world/Spawners.h"
#include "utility/NotBuilt.h"

void NPCBorn::CheckRange() { NotBuilt("NPCBorn::CheckRange"); }

void NPCBorn::ResetStatus() { NotBuilt("NPCBorn::ResetStatus"); }

void NPCBornTrigger::ResetStatus() { NotBuilt("NPCBornTrigger::ResetStatus"); }
