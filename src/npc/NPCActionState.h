#pragma once
// The life of one NPC action. A freshly built action holds 0 until its Init sets Run.
#include "engine/core/Enum.h"

// clang-format off
#define ZN_NPCACTION_STATE_(X) \
    X(Run, 1) \
    X(Break, 2) \
    X(End, 3)
// clang-format on

ZN_ENUM(NPCActionState, int, ZN_NPCACTION_STATE_)
