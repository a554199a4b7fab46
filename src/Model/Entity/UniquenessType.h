#pragma once
// What an equipped piece changes on its wearer: its armour type or its attack type.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_UNIQUENESS_TYPE_(X) \
    X(None, 0) \
    X(Armor, 1) \
    X(AttackType, 2)
// clang-format on

ZN_ENUM(UniquenessType, int, ZN_UNIQUENESS_TYPE_)

}  // namespace Model::Entity
