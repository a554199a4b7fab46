#include "combat/GameObjectBase.h"

#include "utility/NotBuilt.h"

void GameObjectBase::AddSoundObj(const zn::Ref<zn::SceneObject>&, float) { NotBuilt("GameObjectBase::AddSoundObj"); }
