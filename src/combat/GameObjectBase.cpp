#include "combat/GameObjectBase.h"

#include "utility/NotBuilt.h"

void GameObjectBase::AddSoundObj(const zn::Ref<zn::SceneObject>&, float) { NotBuilt("GameObjectBase::AddSoundObj"); }
void GameObjectBase::MoveBack() { NotBuilt("GameObjectBase::MoveBack"); }
void GameObjectBase::DestroySelf() { NotBuilt("GameObjectBase::DestroySelf"); }
float GameObjectBase::GetReflectAngle(float) {
    NotBuilt("GameObjectBase::GetReflectAngle");
    return 0;
}
void GameObjectBase::FlyToTarget() {}
void GameObjectBase::Event(const std::string&) { NotBuilt("GameObjectBase::Event"); }
void GameObjectBase::SetExcuteEvent(bool isFlag) { isExcuteDestory = isFlag; }
std::string GameObjectBase::RemoveEventIDFromParamStr(const std::string&) {
    NotBuilt("GameObjectBase::RemoveEventIDFromParamStr");
    return {};
}
