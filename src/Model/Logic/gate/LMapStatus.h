#pragma once
// The state of the gate being played. This part holds the current gate's controller.
#include "engine/core/Ref.h"

class GateController;

namespace Model::Logic {

class LMapStatus {
public:
    // Empty outside a gate.
    static inline zn::Ref<GateController> GateObjController;
};

}  // namespace Model::Logic
