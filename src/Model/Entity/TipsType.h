#pragma once
// The kind of a tip; the tips box chooses its icon by it (None shows no icon).
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_TIPS_TYPE_(X) \
    X(None, 0) \
    X(PickUp, 1) \
    X(Go, 2) \
    X(OpenDoor, 3) \
    X(Dialog, 4) \
    X(Rest, 5) \
    X(DressUp, 6) \
    X(OpenBox, 7)
// clang-format on

ZN_ENUM(TipsType, int, ZN_TIPS_TYPE_)

}  // namespace Model::Entity
