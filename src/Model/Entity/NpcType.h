#pragma once
// The kind of service an NPC offers; nothing reads it yet.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_NPC_TYPE_(X) \
    X(None, 0) \
    X(Store, 1) \
    X(Make, 2) \
    X(Collector, 3)
// clang-format on
ZN_ENUM(NpcType, int, ZN_NPC_TYPE_)

}  // namespace Model::Entity
