#pragma once
// The armour kind of a fighter; 0 means none.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_ARMOR_TYPE_(X) \
    X(Body, 1) \
    X(Armor, 2) \
    X(Shield, 3)
// clang-format on

ZN_ENUM(ArmorType, int, ZN_ARMOR_TYPE_)

}  // namespace Model::Entity
