/*
 * Passes the factory's name to NotBuilt and returns null to the caller.
 */
#include "utility/NotBuilt.h"
#include "world/GateMapBlockCtr.h"

GateMapBlockCtr* GateMapBlockCtr::CreateInstance() {
    NotBuilt("GateMapBlockCtr::CreateInstance");
    return nullptr;
}
