#include "combat/AreaDetectionCtr.h"

#include "utility/NotBuilt.h"

void AreaDetectionCtr::DestoryArea() { NotBuilt("AreaDetectionCtr::DestoryArea"); }
