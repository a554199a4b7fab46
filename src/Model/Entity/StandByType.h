#pragma once
// A character's stand-by pose. There is no pose 1.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_STAND_BY_TYPE_(X) \
    X(Normal, 0) \
    X(SingleHandKnife, 2) \
    X(DoubleHandKnife, 3) \
    X(SingleHandGun, 4) \
    X(DoubleHandGun, 5) \
    X(SingleHandKnifeShield, 6)
// clang-format on

ZN_ENUM(StandByType, int, ZN_STAND_BY_TYPE_)

}  // namespace Model::Entity
