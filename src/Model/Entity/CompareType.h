#pragma once
// How a condition compares its variable with the target.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_COMPARE_TYPE_(X) \
    X(Equal, 1) \
    X(NotEqual, 2) \
    X(Less, 3) \
    X(Greater, 4) \
    X(Contains, 5) \
    X(NotContains, 6) \
    X(GreaterAndEqual, 7) \
    X(LessAndEqual, 8) \
    X(BeContained, 9) \
    X(NotBeContained, 10)
// clang-format on

ZN_ENUM(CompareType, int, ZN_COMPARE_TYPE_)

}  // namespace Model::Entity
