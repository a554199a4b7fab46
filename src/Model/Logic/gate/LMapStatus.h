#pragma once
// The state of the gate being played. This part holds the current gate's controller.
#include "engine/core/Ref.h"

class GateController;

namespace Model::Logic {

class LMapStatus {
public:
    // Empty outside a gate.
    static inline zn::Ref<GateController> GateObjController;
    // True while a gate change runs.
    static inline bool InGateChange = false;
};

}  // namespace Model::Logic
