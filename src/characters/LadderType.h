#pragma once
// The kind of ladder a character climbs; its name enters the names of climbing sounds.
#include "engine/core/Enum.h"

#define ZN_LADDER_TYPE_(X) X(None, 0) X(Rock, 1) X(Grass, 2) X(Metal, 3) X(Wood, 4)
ZN_ENUM(LadderType, int, ZN_LADDER_TYPE_)
