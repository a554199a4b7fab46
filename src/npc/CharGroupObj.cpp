#include "npc/CharGroupObj.h"
#include "utility/NotBuilt.h"

void CharGroupObj::SetCharGroup(int, float) { NotBuilt("CharGroupObj::SetCharGroup"); }

void CharGroupObj::ClearState() { NotBuilt("CharGroupObj::ClearState"); }

void CharGroupObj::ExcuteEvent(int) { NotBuilt("CharGroupObj::ExcuteEvent"); }
