#pragma once
// How hard a lock is.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_LOCK_TYPE_(X) \
    X(Easy, 0) \
    X(Middle, 1) \
    X(Hard, 2)
// clang-format on

ZN_ENUM(LockType, int, ZN_LOCK_TYPE_)

}  // namespace Model::Entity
