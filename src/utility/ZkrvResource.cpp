/*
 * Forwards asset addresses to the asset system and scene names to the scene system; LoadAll and
 * LoadScene build on the single-item calls.
 */
#include "utility/ZkrvResource.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

std::shared_ptr<zn::SceneObject> ZkrvResource::Load(std::string_view path) { return Load<zn::SceneObject>(path); }

std::vector<std::shared_ptr<zn::SceneObject>> ZkrvResource::LoadAll(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<zn::SceneObject>> out;
    out.reserve(paths.size());
    for (const std::string& path : paths) out.push_back(Load(path));
    return out;
}

std::shared_ptr<zn::AsyncRequest> ZkrvResource::LoadSceneAsync(std::string_view sceneName) {
    return zn::Scene::Load(sceneName);
}

// An empty answer does not mean failure: the load has been requested all the same, so calling this
// changes the scene even if the result is ignored.
std::string ZkrvResource::LoadScene(std::string_view sceneName) {
    auto request = LoadSceneAsync(sceneName);
    // Nothing has loaded inside this call, so the handle's scene is still the empty one.
    return request && request->IsDone() && zn::Scene::CurrentName() == sceneName ? std::string(sceneName)
                                                                                 : std::string();
}
