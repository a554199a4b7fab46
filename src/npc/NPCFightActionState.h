#pragma once
// What a fighting NPC is doing in this fight frame.
#include "engine/core/Enum.h"

// clang-format off
#define ZN_NPCFIGHT_ACTION_STATE_(X) \
    X(Chase, 1) \
    X(InThink, 2) \
    X(Skill, 3) \
    X(KeepAway, 4) \
    X(BackToSky, 5)
// clang-format on

ZN_ENUM(NPCFightActionState, int, ZN_NPCFIGHT_ACTION_STATE_)
