#pragma once
// The press state of one input code in a frame.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_KEY_PRESS_TYPE_(X) \
    X(None, -1) \
    X(Press, 0) \
    X(Down, 1) \
    X(Up, 2)
// clang-format on

ZN_ENUM(KeyPressType, int, ZN_KEY_PRESS_TYPE_)

}  // namespace Model::Entity
