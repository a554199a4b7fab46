#include "ui/MultiObjectManager.h"

#include "engine/scene/SceneObject.h"
#include "utility/NotBuilt.h"

ObjectPoolManager MultiObjectManager::UIMultiObjectManager;

void MultiObjectManager::Load(zn::SceneObject*) { NotBuilt("MultiObjectManager::Load"); }

zn::SceneObject* MultiObjectManager::Spawn(std::string_view, zn::SceneObject*) {
    NotBuilt("MultiObjectManager::Spawn");
    return nullptr;
}

void MultiObjectManager::Despawn(zn::SceneObject&) { NotBuilt("MultiObjectManager::Despawn"); }

namespace Assets::Scripts {

void UIPoolManager::LoadPoolManager() { IsLoaded = true; }

}  // namespace Assets::Scripts
