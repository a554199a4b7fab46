#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"
#include "world/GateController.h"

namespace Model::Logic {

void LMapStatus::ActiveReachesConditionalObj(GateController*,
                                             const std::vector<std::pair<std::string, zn::Ref<zn::SceneObject>>>&) {
    NotBuilt("LMapStatus::ActiveReachesConditionalObj");
}

zn::Routine LMapStatus::EnumeratorActiveReachesConditionalObj(
    zn::Ref<GateController>, std::vector<std::pair<std::string, zn::Ref<zn::SceneObject>>>) {
    NotBuilt("LMapStatus::EnumeratorActiveReachesConditionalObj");
    co_return;
}

void LMapStatus::ActiveBreakObj(GateController*) { NotBuilt("LMapStatus::ActiveBreakObj"); }

void LMapStatus::CheckObjectLife(const zn::Ref<zn::SceneObject>&, bool) { NotBuilt("LMapStatus::CheckObjectLife"); }

void LMapStatus::CheckObjectTriggerLife(const zn::Ref<zn::Component>&, const std::string&, bool, const std::string&) {
    NotBuilt("LMapStatus::CheckObjectTriggerLife");
}

}  // namespace Model::Logic
