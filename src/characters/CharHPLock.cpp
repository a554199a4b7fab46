// HP locks: full HP and energy every frame.
#include "characters/CharHPLock.h"

#include "utility/NotBuilt.h"

void CharHPLock::OnFirstFrame() { NotBuilt("CharHPLock::OnFirstFrame"); }

void CharHPLock::OnFrame() { NotBuilt("CharHPLock::OnFrame"); }

void InGatePlayerHPLocked::OnFrame() { NotBuilt("InGatePlayerHPLocked::OnFrame"); }
