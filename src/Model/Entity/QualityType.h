#pragma once
// An item's quality.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_QUALITY_TYPE_(X) \
    X(Ordinary, 1) \
    X(Rare, 2) \
    X(Legend, 3)
// clang-format on

ZN_ENUM(QualityType, int, ZN_QUALITY_TYPE_)

}  // namespace Model::Entity
