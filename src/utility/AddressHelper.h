#pragma once
// Thin forms of loading by address: an asset, a scene, or a copy of a template. A failure is logged with its
// message and answers an empty handle. Assets stay loaded for the run, so releasing one only lets go of the
// caller's handle.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Assets.h"
#include "engine/scene/Routine.h"

namespace zn {
class SceneObject;
}

class AddressHelper {
public:
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view address) {
        return zn::Assets::Load<T>(address);
    }
    // Reads done from the next frame on, with the asset in the cache (or its failure logged).
    template <class T>
    static std::shared_ptr<zn::AsyncRequest> LoadAssetAsync(std::string_view address) {
        return zn::Assets::LoadAsync<T>(address);
    }
    // Replaces the scene once loaded.
    static std::shared_ptr<zn::AsyncRequest> LoadScene(std::string_view sceneName);
    // A copy of the template at the address under parent; null when there is no such template.
    static zn::SceneObject* Instantiate(std::string_view address, zn::SceneObject* parent = nullptr);
    template <class T>
    static void Release(std::shared_ptr<T>& asset) {
        asset.reset();
    }
    // Destroys a copy made by Instantiate; false when it is already gone.
    static bool ReleaseInstance(zn::SceneObject* instance);
};
