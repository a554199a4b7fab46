/*
 * Removes a level object at its first frame when the record stored under its name is marked as
 * triggered. Die writes that record but leaves the living object in place.
 */
#include "world/ObjStatus.h"

#include <memory>

#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/scene/SceneObject.h"

using Model::Logic::LMapStatus;

void ObjStatus::OnFirstFrame() {
    if (!LMapStatus::IsHaveObjectStatus(Owner().Name(), SaveStatus)) return;
    const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(Owner().Name(), "");
    // A record without the trigger mark leaves the object standing.
    if (saved && saved->IsTrigger) zn::SceneObject::Destroy(Owner());
}

void ObjStatus::Die() {
    auto state = std::make_shared<Model::InstanceModel::IMObjectBase>();
    state->Name = Owner().Name();
    state->IsTrigger = true;
    state->SaveGlobalStatus = SaveGlobalStatus;
    LMapStatus::ChangeObjectStatus(state, SaveStatus, "");
}
