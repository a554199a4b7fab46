#pragma once
// Entries of the catalogue of persons and monsters.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_ILLUSTRATED_TYPE_(X) \
    X(None, 0) \
    X(Person, 1) \
    X(Monster, 2)
// clang-format on

ZN_ENUM(IllustratedType, int, ZN_ILLUSTRATED_TYPE_)

}  // namespace Model::Entity
