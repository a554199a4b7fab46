#pragma once
// A weapon's kind; statuses test whether the equipped weapons include one.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_WEAPON_TYPE_(X) \
    X(Unknow, 0) \
    X(Fencing, 1) \
    X(DoubleKnife, 2) \
    X(LongShot, 3) \
    X(PullingKnife, 4) \
    X(Boxing, 5) \
    X(Whiplash, 6) \
    X(SwordAndShield, 7)
// clang-format on

ZN_ENUM(WeaponType, int, ZN_WEAPON_TYPE_)

}  // namespace Model::Entity
