// Adding statuses: receivers, refreshing, layers, the chance roll, linked times and the side effects of a new
// record; the add-time bonus, layer trigger events, role counters and passive-skill statuses.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void Status::AddStatusToChar(const Obj&, const Obj&, int, int, int, float, int) { NotBuilt("Status::AddStatusToChar"); }

void Status::AddStatusToChar(const Obj&, const Obj&, const std::shared_ptr<Entity::ECharStatusModel>&, int, int, int) {
    NotBuilt("Status::AddStatusToChar");
}

int Status::GetNewStatusID(const Obj&) {
    NotBuilt("Status::GetNewStatusID");
    return 0;
}

void Status::GetStatusAddTime(const Obj&, int) { NotBuilt("Status::GetStatusAddTime"); }

void Status::TriggerLayerEvent(const Obj&, const ResPtr&) { NotBuilt("Status::TriggerLayerEvent"); }

void Status::RoleStatusAdd(const Obj&, Entity::StatusFuncType, const ResPtr&) { NotBuilt("Status::RoleStatusAdd"); }

void Status::AddStatusForPassiveSkill(const Obj&, int, int) { NotBuilt("Status::AddStatusForPassiveSkill"); }

void Status::ClearCharStatusAboutPassiveSkill(const Obj&, const std::vector<int>&) {
    NotBuilt("Status::ClearCharStatusAboutPassiveSkill");
}

}  // namespace Model::Logic
