// The two entry points that hand an occasion to the handler of a status function kind.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void Status::TriggerStatus(Entity::StatusFuncType, const Obj&, const Obj&, const Paramets&) {
    NotBuilt("Status::TriggerStatus");
}

std::any Status::TriggerStatusByReturnValue(Entity::StatusFuncType, const Obj&, const Obj&, const Paramets&) {
    NotBuilt("Status::TriggerStatusByReturnValue");
    return {};
}

}  // namespace Model::Logic
