#pragma once
// The slot a worn piece sits in. Slots 4 to 6 do not exist; magic chips wear in slot 8.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_EQUIPMENT_SLOT_(X) \
    X(None, 0) \
    X(Body, 1) \
    X(Weapon, 2) \
    X(Boots, 3) \
    X(Fashion, 7) \
    X(MChip, 8) \
    X(Hair, 9)
// clang-format on

ZN_ENUM(EquipmentSlot, int, ZN_EQUIPMENT_SLOT_)

}  // namespace Model::Entity
