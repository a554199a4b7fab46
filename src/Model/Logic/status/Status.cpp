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

int Status::SoulCageAttackAdd(const zn::Ref<zn::SceneObject>& character) {
    if (!character) return 0;
    NotBuilt("Status::SoulCageAttackAdd");
    return 0;
}

}  // namespace Model::Logic
