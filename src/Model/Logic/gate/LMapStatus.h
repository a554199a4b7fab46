#pragma once
// The state of the gate being played. This part holds the current gate's controller and saved state.
#include <memory>

#include "engine/core/Ref.h"

class GateController;

namespace Model::InstanceModel {
class IMStage;
}

namespace Model::Logic {

class LMapStatus {
public:
    // Empty outside a gate.
    static inline zn::Ref<GateController> GateObjController;
    // The saved state of the current gate; its DropPropsList holds the items lying on the ground.
    static inline std::shared_ptr<InstanceModel::IMStage> CurrentGateState;
};

}  // namespace Model::Logic
