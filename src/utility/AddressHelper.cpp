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

zn::Routine AddressHelper::InstantiateAsync(std::string address, zn::Ref<zn::SceneObject> parent,
                                            std::function<void(zn::SceneObject*)> done) {
    const bool hadParent = static_cast<bool>(parent);
    co_await zn::WaitFor(LoadAssetAsync<zn::SceneObject>(address));
    // A parent that went away meanwhile leaves nothing to put the copy under.
    zn::SceneObject* copy = hadParent && !parent ? nullptr : Instantiate(address, parent.Get());
    if (done) done(copy);
}

bool AddressHelper::ReleaseInstance(zn::SceneObject* instance) {
    if (!instance || instance->IsDestroyed()) return false;
    zn::SceneObject::Destroy(*instance);
    return true;
}
