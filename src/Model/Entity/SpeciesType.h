#pragma once
// Animals are pushed about by hits and fields; plants stay where they stand.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_SPECIES_TYPE_(X) \
    X(Animal, 0) \
    X(Plant, 1)
// clang-format on

ZN_ENUM(SpeciesType, int, ZN_SPECIES_TYPE_)

}  // namespace Model::Entity
