#pragma once
// The direction condition of adding a status: caster and receiver must stand in this relation.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_DIRECTION_TYPE_(X) \
    X(None, 0) \
    X(Forward, 1) \
    X(Backward, 2)
// clang-format on

ZN_ENUM(DirectionType, int, ZN_DIRECTION_TYPE_)

}  // namespace Model::Entity
