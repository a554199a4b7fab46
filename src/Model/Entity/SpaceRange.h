#pragma once
// Where a skill is cast; a cast's combo key starts with the range's name.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_SPACE_RANGE_(X) \
    X(Ground, 0) \
    X(Air, 1) \
    X(Sea, 2) \
    X(None, 255)
// clang-format on

ZN_ENUM(SpaceRange, int, ZN_SPACE_RANGE_)

}  // namespace Model::Entity
