#pragma once
// Where a character moves or a skill is cast.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_SPACE_RANGE_(X) \
    X(None, 255) \
    X(Ground, 0) \
    X(Air, 1) \
    X(Sea, 2)
// clang-format on

ZN_ENUM(SpaceRange, int, ZN_SPACE_RANGE_)

}  // namespace Model::Entity
