#pragma once
// How a skill's frame event is carried out. The skill events register their five handlers under these names.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_EVENT_FUNCTION_TYPE_(X) \
    X(SkillEvent, 1) \
    X(SkillEventBaseOnArea, 2) \
    X(BossEventBaseOnPart, 3) \
    X(AddForce, 6) \
    X(GraspTheCast, 8)
// clang-format on

ZN_ENUM(EventFunctionType, int, ZN_EVENT_FUNCTION_TYPE_)

}  // namespace Model::Entity
