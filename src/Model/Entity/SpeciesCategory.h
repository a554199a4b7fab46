#pragma once
// The category that statuses adding damage against one category match.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_SPECIES_CATEGORY_(X) \
    X(Unknow, 0) \
    X(Insects, 1) \
    X(MetalSystem, 2) \
    X(SpinalCord, 3) \
    X(Plants, 4)
// clang-format on

ZN_ENUM(SpeciesCategory, int, ZN_SPECIES_CATEGORY_)

}  // namespace Model::Entity
