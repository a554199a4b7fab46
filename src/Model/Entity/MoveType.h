#pragma once
// How an NPC moves between its patrol points.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_MOVE_TYPE_(X) \
    X(None, 0) \
    X(Run, 1) \
    X(Walk, 2)
// clang-format on

ZN_ENUM(MoveType, int, ZN_MOVE_TYPE_)

}  // namespace Model::Entity
