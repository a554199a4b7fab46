#pragma once
// The priority of an NPC action; a higher level breaks a running action of a lower one.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_NPCACTION_EXCUTE_LEVEL_(X) \
    X(None, 0) \
    X(Basis, 1) \
    X(Normal, 2) \
    X(Enforce1, 3) \
    X(Enforce2, 4) \
    X(Enforce3, 5)
// clang-format on

ZN_ENUM(NPCActionExcuteLevel, int, ZN_NPCACTION_EXCUTE_LEVEL_)

}  // namespace Model::Entity
