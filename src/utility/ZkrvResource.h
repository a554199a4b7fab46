#pragma once
// The one way the game reaches assets and scenes by address: "PropsIcon/" plus an icon name, "SoundClips/" plus a
// clip name, "OtherUI/jump", or a scene's name. Asset loads block and stay loaded for the run; a scene load is
// started and completes at the end of the frame. Addresses are put together from saves and console input, so
// absolute addresses and ".." are refused (one log line, no asset) like any address that names nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Assets.h"

namespace zn {
class AsyncRequest;
class SceneObject;
}  // namespace zn

class ZkrvResource {
public:
    // The asset at the address as a T, or null (logged by the asset system) when there is none.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return zn::Assets::Load<T>(path);
    }
    // The untyped form: every untyped load in the game is of an object template.
    static std::shared_ptr<zn::SceneObject> Load(std::string_view path);
    // One entry per address, in order; a null entry where an address names nothing.
    static std::vector<std::shared_ptr<zn::SceneObject>> LoadAll(const std::vector<std::string>& paths);

    // Replaces the loaded scene once the load completes; returns at once. An unknown name is logged and the
    // current scene stays.
    static std::shared_ptr<zn::AsyncRequest> LoadSceneAsync(std::string_view sceneName);
    // The same load; answers the loaded scene's name, which is empty until the load has completed.
    static std::string LoadScene(std::string_view sceneName);
};
