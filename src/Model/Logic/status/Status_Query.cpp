// Finding a character's holder, asking about its statuses, and ending them.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

CharInstanceModel* Status::GetHolder(const Obj&) {
    NotBuilt("Status::GetHolder");
    return nullptr;
}

CharInstanceModel* Status::GetOwnHolder(const Obj&) {
    NotBuilt("Status::GetOwnHolder");
    return nullptr;
}

bool Status::IsHaveCurStatusFunc(Entity::StatusFuncType, const ResPtr&) {
    NotBuilt("Status::IsHaveCurStatusFunc");
    return false;
}

bool Status::IsHaveCurStatusFuncInEnd(Entity::StatusFuncType, const ResPtr&) {
    NotBuilt("Status::IsHaveCurStatusFuncInEnd");
    return false;
}

bool Status::IsHaveCurrentStatusFunc(Entity::StatusFuncType, const CharInstanceModel*) {
    NotBuilt("Status::IsHaveCurrentStatusFunc");
    return false;
}

Status::ResList Status::GetCharStatusInfo(Entity::StatusFuncType, const Obj&) {
    NotBuilt("Status::GetCharStatusInfo");
    return {};
}

Status::ResPtr Status::GetStatus(const Obj&, int) {
    NotBuilt("Status::GetStatus");
    return nullptr;
}

Status::ResPtr Status::GetCurrentCharStatusInfo(const RowPtr&, const Obj&) {
    NotBuilt("Status::GetCurrentCharStatusInfo");
    return nullptr;
}

Status::Rows Status::GetCurrentStatusFuncEventList(Entity::StatusFuncType, const Obj&) {
    NotBuilt("Status::GetCurrentStatusFuncEventList");
    return {};
}

Status::Rows Status::GetCurrentStatusFuncEventListForStatusID(Entity::StatusFuncType, const Obj&, int) {
    NotBuilt("Status::GetCurrentStatusFuncEventListForStatusID");
    return {};
}

Status::Rows Status::GetOneStatusFuncEventList(Entity::StatusFuncType, const ResPtr&) {
    NotBuilt("Status::GetOneStatusFuncEventList");
    return {};
}

Status::ResList Status::GetStatusForType(const Obj&, bool) {
    NotBuilt("Status::GetStatusForType");
    return {};
}

void Status::ClearCurrentStatus(int, const Obj&) { NotBuilt("Status::ClearCurrentStatus"); }

void Status::ClearCurrentStatusFuncEventList(Entity::StatusFuncType, const Obj&) {
    NotBuilt("Status::ClearCurrentStatusFuncEventList");
}

void Status::ClearCharAllStatusExceptPassiveSkill(const Obj&) {
    NotBuilt("Status::ClearCharAllStatusExceptPassiveSkill");
}

void Status::ClearCharAllStatusAboutPassiveSkill(const Obj&) {
    NotBuilt("Status::ClearCharAllStatusAboutPassiveSkill");
}

}  // namespace Model::Logic
