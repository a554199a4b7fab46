#pragma once
// The cup won at a licence rank; the cards show "License/" + name + "Cup".
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_LICENSE_CUP_TYPE_(X) \
    X(None, 0) \
    X(Copper, 1) \
    X(Silver, 2) \
    X(Gold, 3)
// clang-format on

ZN_ENUM(LicenseCupType, int, ZN_LICENSE_CUP_TYPE_)

}  // namespace Model::Entity
