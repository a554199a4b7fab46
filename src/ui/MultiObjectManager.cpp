/*
 * Forwards to one shared ObjectPoolManager, which does the pooling; only the once-per-run guard is
 * kept here.
 */
#include "ui/MultiObjectManager.h"

#include "engine/scene/SceneObject.h"

namespace {

constexpr int kParkedPerTemplate = 20;

}  // namespace

ObjectPoolManager MultiObjectManager::UIMultiObjectManager;

void MultiObjectManager::Load(zn::SceneObject* templateParent) {
    // Later calls return before touching the pools, whatever parent they pass, so the first
    // templateParent decides which templates exist.
    if (IsLoaded) return;
    UIMultiObjectManager.LoadPools("UIMultiObjectManager", kParkedPerTemplate, templateParent);
    IsLoaded = true;
}

zn::SceneObject* MultiObjectManager::Spawn(std::string_view objName, zn::SceneObject* parent) {
    return UIMultiObjectManager.SpawnObject(objName, parent);
}

void MultiObjectManager::Despawn(zn::SceneObject& obj) {
    UIMultiObjectManager.DespawnObject(zn::Ref<zn::SceneObject>(obj));
}

namespace Assets::Scripts {

void UIPoolManager::LoadPoolManager() { IsLoaded = true; }

}  // namespace Assets::Scripts
