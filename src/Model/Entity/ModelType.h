#pragma once
// Owner kinds of event, condition and attribute rows.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_MODEL_TYPE_(X) \
    X(Props, 2) \
    X(GetProps, 4) \
    X(PassiveSkills, 6) \
    X(Role, 7) \
    X(Status, 8) \
    X(StatusEnd, 11) \
    X(DropModel, 12) \
    X(StatusLoopEvent, 13) \
    X(SkillMastery, 14) \
    X(StatusTrigger, 16) \
    X(CharPartDeath, 17) \
    X(Gate, 19)
// clang-format on

ZN_ENUM(ModelType, int, ZN_MODEL_TYPE_)

}  // namespace Model::Entity
