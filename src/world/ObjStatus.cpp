#include "world/ObjStatus.h"

#include "utility/NotBuilt.h"

void ObjStatus::Die() { NotBuilt("ObjStatus::Die"); }
