// The life and end of a summoned nether imp.
#include "combat/NetherCharStateCtr.h"

#include "utility/NotBuilt.h"

void NetherCharStateCtr::OnFirstFrame() { NotBuilt("NetherCharStateCtr::OnFirstFrame"); }

void NetherCharStateCtr::OnFrame() { NotBuilt("NetherCharStateCtr::OnFrame"); }
