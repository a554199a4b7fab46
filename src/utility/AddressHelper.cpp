/*
 * Forwards scene loads, and makes template copies in two steps, load then clone, so that a failed
 * load yields null and nothing is cloned.
 */
#include "utility/AddressHelper.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

std::shared_ptr<zn::AsyncRequest> AddressHelper::LoadScene(std::string_view sceneName) {
    return zn::Scene::Load(sceneName);
}

zn::SceneObject* AddressHelper::Instantiate(std::string_view address, zn::SceneObject* parent) {
    auto source = LoadAsset<zn::SceneObject>(address);
    if (!source) return nullptr;
    return &zn::SceneObject::Clone(*source, parent);
}

bool AddressHelper::ReleaseInstance(zn::SceneObject* instance) {
    // Null is tested first because IsDestroyed is called through the pointer.
    if (!instance || instance->IsDestroyed()) return false;
    zn::SceneObject::Destroy(*instance);
    return true;
}
