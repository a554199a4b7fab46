#pragma once
// How a character moves.
#include "engine/core/Enum.h"

#define ZN_MOVE_TYPE_(X) X(None, 0) X(Run, 1) X(Walk, 2)
ZN_ENUM(MoveType, int, ZN_MOVE_TYPE_)
