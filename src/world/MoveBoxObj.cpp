#include "world/MoveBoxObj.h"

#include "utility/NotBuilt.h"

bool MoveBoxObj::CheckCollisionChar() {
    NotBuilt("MoveBoxObj::CheckCollisionChar");
    return false;
}
