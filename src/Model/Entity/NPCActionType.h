#pragma once
// The kind of an NPC action; also the Type column of the action rows.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_NPCACTION_TYPE_(X) \
    X(None, 0) \
    X(Stand, 1) \
    X(Work, 2) \
    X(WalkGuard, 3) \
    X(LayDown, 4) \
    X(SitDown, 5) \
    X(Follow, 6) \
    X(Fight, 7) \
    X(WalkTo, 8) \
    X(Talk, 9) \
    X(CustomAction1, 10) \
    X(CustomAction2, 11) \
    X(CustomAction3, 12) \
    X(CustomAction4, 13) \
    X(CustomAction5, 14) \
    X(Custom3Action1, 15) \
    X(Custom3Action2, 16) \
    X(Custom3Action3, 17) \
    X(Custom3Action4, 18) \
    X(Custom3Action5, 19)
// clang-format on

ZN_ENUM(NPCActionType, int, ZN_NPCACTION_TYPE_)

}  // namespace Model::Entity
