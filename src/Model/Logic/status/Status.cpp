#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

bool Status::IsFuncTypeCanExecute(const zn::Ref<zn::SceneObject>& launcher, Entity::StatusFuncType) {
    if (!launcher) return false;
    NotBuilt("Status::IsFuncTypeCanExecute");
    return false;
}

float Status::LoadingAccelerator(const zn::Ref<zn::SceneObject>& launcher, float oldTime) {
    if (!launcher) return 0;
    NotBuilt("Status::LoadingAccelerator");
    return oldTime;
}

void Status::RoleStatusTrigger(const zn::Ref<zn::SceneObject>&, Entity::StatusFuncType, bool) {
    NotBuilt("Status::RoleStatusTrigger");
}

int Status::SoulCageAttackAdd(const zn::Ref<zn::SceneObject>& character) {
    if (!character) return 0;
    NotBuilt("Status::SoulCageAttackAdd");
    return 0;
}

std::any Status::TriggerStatusByReturnValue(Entity::StatusFuncType, const zn::Ref<zn::SceneObject>&,
                                            const zn::Ref<zn::SceneObject>&, const std::vector<std::any>&) {
    NotBuilt("Status::TriggerStatusByReturnValue");
    return {};
}

}  // namespace Model::Logic
