#include "world/PropsTrigger.h"

#include "utility/NotBuilt.h"

void PropsTrigger::PickProps(bool) { NotBuilt("PropsTrigger::PickProps"); }
