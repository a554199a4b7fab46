#pragma once
// The jump count a skill cast needs; None casts at any count.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_CHECK_JUMP_STATE_(X) \
    X(None, 0) \
    X(Jump1, 1) \
    X(Jump2, 2)
// clang-format on

ZN_ENUM(CheckJumpState, int, ZN_CHECK_JUMP_STATE_)

}  // namespace Model::Entity
