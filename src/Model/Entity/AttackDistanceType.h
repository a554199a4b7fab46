#pragma once
// Kinds of attack by distance. Defence and rebound statuses react only to the kinds they name.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_ATTACK_DISTANCE_TYPE_(X) \
    X(Normal, 0) \
    X(Far, 1) \
    X(Near, 2) \
    X(Special, 3)
// clang-format on

ZN_ENUM(AttackDistanceType, int, ZN_ATTACK_DISTANCE_TYPE_)

}  // namespace Model::Entity
