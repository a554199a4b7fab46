#pragma once
// The edition of the game.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_PLATFORM_TYPE_(X) \
    X(steam, 1) \
    X(tencent, 2) \
    X(gog, 3) \
    X(torvane, 4) \
    X(brimlow, 5) \
    X(test, 6)
// clang-format on

ZN_ENUM(PlatformType, int, ZN_PLATFORM_TYPE_)

}  // namespace Model::Entity
