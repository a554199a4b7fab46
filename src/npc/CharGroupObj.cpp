#include "npc/CharGroupObj.h"
#include "utility/NotBuilt.h"

void CharGroupObj::SetCharGroup(int, float) { NotBuilt("CharGroupObj::SetCharGroup"); }
