#include "world/SharedBattleCtr.h"
#include "utility/NotBuilt.h"

void SharedBattleCtr::OnCreate() { NotBuilt("SharedBattleCtr::OnCreate"); }

void SharedBattleCtr::OnFrame() { NotBuilt("SharedBattleCtr::OnFrame"); }

zn::SceneObject* SharedBattleCtr::GetSharedGameObject() {
    NotBuilt("SharedBattleCtr::GetSharedGameObject");
    return nullptr;
}

SharedBattleCtr* SharedBattleCtr::GetSharedBattleCtr() {
    NotBuilt("SharedBattleCtr::GetSharedBattleCtr");
    return nullptr;
}

EffectMgr* SharedBattleCtr::GetSharedEffectMgr() {
    NotBuilt("SharedBattleCtr::GetSharedEffectMgr");
    return nullptr;
}

void SharedBattleCtr::TimeScaleChange(float, float, bool, bool) { NotBuilt("SharedBattleCtr::TimeScaleChange"); }

void SharedBattleCtr::AddAnimatorToIgloreTimeList(const zn::Ref<zn::Animator>&) {
    NotBuilt("SharedBattleCtr::AddAnimatorToIgloreTimeList");
}

void SharedBattleCtr::BeginStory() { NotBuilt("SharedBattleCtr::BeginStory"); }
