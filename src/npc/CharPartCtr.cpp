#include "npc/CharPartCtr.h"
#include "utility/NotBuilt.h"

void CharPartCtr::Init() { NotBuilt("CharPartCtr::Init"); }
