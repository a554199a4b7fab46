#pragma once
// The use category of an item that is not equipment.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_PROP_USE_TYPE_(X) \
    X(Materials, 1) \
    X(Medicine, 2) \
    X(Others, 3)
// clang-format on

ZN_ENUM(PropUseType, int, ZN_PROP_USE_TYPE_)

}  // namespace Model::Entity
