#pragma once
// The damage kind of an attack; each has its own bonus and reduction in an attribute set.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_ATTACK_TYPE_(X) \
    X(Blade, 1) \
    X(Special, 2) \
    X(Energy, 3) \
    X(Chaos, 4)
// clang-format on

ZN_ENUM(AttackType, int, ZN_ATTACK_TYPE_)

}  // namespace Model::Entity
