#pragma once
// Sides. NonStandPoint is never hit and never a target.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_CAMP_TYPE_(X) \
    X(None, -1) \
    X(Monster, 0) \
    X(Player, 1) \
    X(ZYZX, 2) \
    X(ZEJY, 3) \
    X(QHZR, 4) \
    X(LWTWSZWD, 5) \
    X(HTXGS, 6) \
    X(BBLZT, 7) \
    X(LWTWS, 8) \
    X(CCZ, 9) \
    X(NonStandPoint, 10)
// clang-format on

ZN_ENUM(CampType, int, ZN_CAMP_TYPE_)

}  // namespace Model::Entity
