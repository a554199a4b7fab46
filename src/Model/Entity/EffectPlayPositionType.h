#pragma once
// Where a status's effect sits on a character. Effects at one position compete by priority, except at BoneNode and
// NoPriority.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_EFFECT_PLAY_POSITION_TYPE_(X) \
    X(Bottom, 0) \
    X(Middle, 1) \
    X(Top, 2) \
    X(BoneNode, 3) \
    X(NoPriority, 4)
// clang-format on

ZN_ENUM(EffectPlayPositionType, int, ZN_EFFECT_PLAY_POSITION_TYPE_)

}  // namespace Model::Entity
