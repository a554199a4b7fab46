#pragma once
// The state of the gate being played. This part holds the current gate's row and controller.
#include <memory>

#include "engine/core/Ref.h"

class GateController;

namespace Model::Entity {
class EGate;
}

namespace Model::Logic {

class LMapStatus {
public:
    // The row of the gate being played; absent outside a gate.
    static inline std::shared_ptr<Entity::EGate> CurrentGate;
    // Empty outside a gate.
    static inline zn::Ref<GateController> GateObjController;
};

}  // namespace Model::Logic
