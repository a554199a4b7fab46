#pragma once
// The equipment slot an item goes into.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_EQUIPMENT_TYPE_(X) \
    X(Body, 1) \
    X(Weapon, 2) \
    X(Boots, 3) \
    X(MChip, 4) \
    X(Fashion, 5) \
    X(Hair, 6)
// clang-format on

ZN_ENUM(EquipmentType, int, ZN_EQUIPMENT_TYPE_)

}  // namespace Model::Entity
