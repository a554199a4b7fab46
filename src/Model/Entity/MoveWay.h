#pragma once
// How a missile moves; it also decides how the object's Target text is read.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_MOVE_WAY_(X) \
    X(None, 0) \
    X(Follow, 1) \
    X(Line, 2) \
    X(Custom, 3) \
    X(Parabola, 4) \
    X(FreeFall, 5) \
    X(Rotation, 6) \
    X(GroundRoll, 7) \
    X(BrokenLine, 8) \
    X(RandomInitAngleLine, 9)
// clang-format on

ZN_ENUM(MoveWay, int, ZN_MOVE_WAY_)

}  // namespace Model::Entity
