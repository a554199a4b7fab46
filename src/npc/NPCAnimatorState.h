#pragma once
// The motion last asked of an NPC's animation controller. The controller's int parameter "NPCState" carries the
// same numbers, and the names double as state names ("NPCStandBy", "NPCRun", "NPCWalk").
#include "engine/core/Enum.h"

// clang-format off
#define ZN_NPCANIMATOR_STATE_(X) \
    X(Unknown, 0) \
    X(NPCStandBy, 1) \
    X(NPCRun, 2) \
    X(NPCWalk, 3) \
    X(NPCXiuXian1, 4) \
    X(NPCXiuXian2, 5) \
    X(NPCWorkBegin, 6) \
    X(NPCWorkEnd, 7) \
    X(NPCSitDownBegin, 8) \
    X(NPCSitDownEnd, 9) \
    X(NPCLayDownBegin, 10) \
    X(NPCLayDownEnd, 11) \
    X(NPCTalk, 12)
// clang-format on

ZN_ENUM(NPCAnimatorState, int, ZN_NPCANIMATOR_STATE_)
