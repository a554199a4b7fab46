#pragma once
// Directions of a frame event. Tables carry the column; the game does not read it.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_FORWAD_TYPE_(X) \
    X(World, 1) \
    X(Forword, 2) \
    X(Backword, 3)
// clang-format on

ZN_ENUM(forwadType, int, ZN_FORWAD_TYPE_)

}  // namespace Model::Entity
