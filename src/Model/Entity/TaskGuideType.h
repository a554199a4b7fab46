#pragma once
// How a task step would guide the player. Tables carry it; the game does not read it.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_TASK_GUIDE_TYPE_(X) \
    X(NPC, 1) \
    X(Coordinate, 2)
// clang-format on

ZN_ENUM(TaskGuideType, int, ZN_TASK_GUIDE_TYPE_)

}  // namespace Model::Entity
