#pragma once
// Whether a skill is cast from afar or close by.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_SKILL_CAST_TYPE_(X) \
    X(Far, 1) \
    X(Near, 2)
// clang-format on

ZN_ENUM(SkillCastType, int, ZN_SKILL_CAST_TYPE_)

}  // namespace Model::Entity
