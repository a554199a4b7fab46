#pragma once
// The kind of an item, which decides what obtaining it does.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_PROPS_TYPE_(X) \
    X(Props, 1) \
    X(Equipment, 2) \
    X(Book, 3) \
    X(Gold, 4) \
    X(Mastery, 5) \
    X(HPRecover, 6) \
    X(OtherWeapon, 7) \
    X(Key, 8) \
    X(MagicCore, 9)
// clang-format on

ZN_ENUM(PropsType, int, ZN_PROPS_TYPE_)

}  // namespace Model::Entity
