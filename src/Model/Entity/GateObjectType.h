#pragma once
// The kinds of gate objects; mounting attaches the component that the kind names.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_GATE_OBJECT_TYPE_(X) \
    X(None, 0) \
    X(NPCBornTrigger, 4) \
    X(ObstacleTrigger, 7) \
    X(PlayerBorn, 8) \
    X(NPCBorn, 9) \
    X(Door, 10) \
    X(Swtich, 11) \
    X(BreakItem, 12) \
    X(Chair, 13) \
    X(Bed, 14) \
    X(Move_Box, 15) \
    X(Missile, 16) \
    X(TipsTrigger, 17) \
    X(DramaTrigger, 18) \
    X(DialogBoxTrigger, 19) \
    X(Char, 20) \
    X(StoryTrigger, 21) \
    X(ObjStatus, 22) \
    X(NormalTriger, 23) \
    X(TreasureChestObj, 24) \
    X(SavePoint, 25) \
    X(MonsterLairObj, 26) \
    X(MissileBorn, 27) \
    X(MusicTrigger, 28) \
    X(GreetingTrigger, 29) \
    X(CharGroup, 30) \
    X(NPC, 225)
// clang-format on

ZN_ENUM(GateObjectType, int, ZN_GATE_OBJECT_TYPE_)

}  // namespace Model::Entity
