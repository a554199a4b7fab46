// The status tick: countdown, charges, trigger windows, loop events and expiry; running status events.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void Status::UpdateStatusTime(const Obj&, const Holder&, bool) { NotBuilt("Status::UpdateStatusTime"); }

bool Status::ExcuteStatusEvent(Entity::ModelType, int, const Obj&, int) {
    NotBuilt("Status::ExcuteStatusEvent");
    return false;
}

void Status::ExcuteStatusTriggerEvent(Entity::StatusFuncType, const Obj&) {
    NotBuilt("Status::ExcuteStatusTriggerEvent");
}

void Status::ExcuteStatusTriggerEvent(Entity::StatusFuncType, const Obj&, const Obj&) {
    NotBuilt("Status::ExcuteStatusTriggerEvent");
}

bool Status::IsExecuteEvent(const RowPtr&, const Obj&) {
    NotBuilt("Status::IsExecuteEvent");
    return false;
}

bool Status::IsExecuteEvent(const ResPtr&) {
    NotBuilt("Status::IsExecuteEvent");
    return false;
}

}  // namespace Model::Logic
