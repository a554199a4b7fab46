#pragma once
// The kind of ground under a character; its name enters the names of footstep and landing sounds.
#include "engine/core/Enum.h"

#define ZN_GROUND_TYPE_(X) \
    X(Default, 0) X(GrainsOfSand, 1) X(Rock, 2) X(Wood, 3) X(Metal, 4) X(ShallowWater, 5) X(Grass, 6)
ZN_ENUM(GroundType, int, ZN_GROUND_TYPE_)
