#pragma once
// The state of the gate being played. This part holds the current gate's row, controller and saved state, and the
// DLC level.
#include <memory>

#include "engine/core/Ref.h"

class GateController;

namespace Model::Entity {
class EGate;
}
namespace Model::InstanceModel {
class IMStage;
}

namespace Model::Logic {

class LMapStatus {
public:
    // The row of the gate being played; absent outside a gate.
    static inline std::shared_ptr<Entity::EGate> CurrentGate;
    // Empty outside a gate.
    static inline zn::Ref<GateController> GateObjController;
    // The saved state of the current gate; its DropPropsList holds the items lying on the ground.
    static inline std::shared_ptr<InstanceModel::IMStage> CurrentGateState;
    static inline bool IsInDlcLevel = false;
    // The number of the DLC level being played.
    static inline int DlcLevelNum = 0;
    // True while a gate change runs.
    static inline bool InGateChange = false;
};

}  // namespace Model::Logic
