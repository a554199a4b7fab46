#pragma once
// The direction word of the knock and throw events. "Left" and "Right" read one way for a knock-back and another
// for the other reactions, as the facing rules of each say.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_ATTACK_FORWAD_(X) \
    X(None, 0) \
    X(Left, 1) \
    X(Right, 2)
// clang-format on

ZN_ENUM(AttackForwad, int, ZN_ATTACK_FORWAD_)

}  // namespace Model::Entity
