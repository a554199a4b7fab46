#pragma once
// Owner kinds (occasions) of gate events and gate conditions.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_GATE_MODEL_TYPE_(X) \
    X(Task, 1) \
    X(Tips, 3) \
    X(Drama, 4) \
    X(DramaItem, 5) \
    X(Story, 9) \
    X(GateObj, 10) \
    X(GateObjExit, 15) \
    X(GateObjDeath, 18) \
    X(GateObjHpStep, 19) \
    X(TaskFailure, 20) \
    X(DoorOpened, 21) \
    X(CharEnterFight, 22) \
    X(CharExitFight, 23) \
    X(Prompt, 24) \
    X(DoorBeforOpen, 25) \
    X(DramaBegin, 26) \
    X(DramaItemBegin, 27)
// clang-format on

ZN_ENUM(GateModelType, int, ZN_GATE_MODEL_TYPE_)

}  // namespace Model::Entity
