#pragma once
// The logical inputs that touch controls, keys and pads write into the input-state table.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_INPUT_CODE_(X) \
    X(None, 0) \
    X(Attack1, 1) \
    X(Attack2, 2) \
    X(Skill1, 3) \
    X(Skill2, 4) \
    X(Up, 5) \
    X(Down, 6) \
    X(Left, 7) \
    X(Right, 8) \
    X(ShortcutUsed, 13) \
    X(Jump, 14) \
    X(UIOpen, 21) \
    X(UIEnter, 22) \
    X(UICancel, 23) \
    X(GameInteraction, 24) \
    X(MiniMap, 25) \
    X(Dodge, 28) \
    X(TabLeft, 30) \
    X(TabRight, 31) \
    X(CameraLeft, 32) \
    X(CameraRight, 33) \
    X(CameraUp, 34) \
    X(CameraDown, 35) \
    X(MapLeft, 36) \
    X(MapRight, 37) \
    X(MapUp, 38) \
    X(MapDown, 39) \
    X(UIDelete, 40) \
    X(MapZoomOut, 41) \
    X(MapZoomIn, 42)
// clang-format on

ZN_ENUM(InputCode, int, ZN_INPUT_CODE_)

}  // namespace Model::Entity
