#pragma once
// A character's kind: the heroine, a monster, a standing townsperson or a boss.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_CHAR_TYPE_(X) \
    X(Player, 1) \
    X(NPC, 2) \
    X(StandNPC, 3) \
    X(Boss, 4)
// clang-format on

ZN_ENUM(CharType, int, ZN_CHAR_TYPE_)

}  // namespace Model::Entity
