#pragma once
// The game variables that conditions compare with their targets.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_SYSTEM_PARAMS_(X) \
    X(PlayerLevel, 2) \
    X(UnreceivedTask, 3) \
    X(ReceivedTask, 4) \
    X(FinishTasks, 5) \
    X(HandoverTasks, 7) \
    X(PlayerProps, 9) \
    X(SceneObjs, 10) \
    X(StatusEnd, 11) \
    X(FailedTask, 12) \
    X(OpenDoors, 13) \
    X(OpenSwitchs, 14) \
    X(PlayerDramaCamp, 15) \
    X(PlayerGold, 16) \
    X(IsEffectLoadComplated, 17) \
    X(IsInteractionCooling, 18) \
    X(IsTriggerKillChar, 19) \
    X(StoryID, 20) \
    X(Functional, 21) \
    X(GameModel, 22) \
    X(IsPickedUpWeapon, 23) \
    X(IsTiaoZhanGate, 24) \
    X(DifficultType, 25) \
    X(WeekNum, 26)
// clang-format on

ZN_ENUM(SystemParams, int, ZN_SYSTEM_PARAMS_)

}  // namespace Model::Entity
