#pragma once
// Assets load by address and type: "Prefabs/Props/PropsModel", "SoundClips/UISoundClips/UI_click". A backslash is a
// separator; absolute addresses and ".." are refused. Loads block, are cached for the run, and a missing asset
// answers null with one log line, never a placeholder.
//
// Each asset type registers how it is read, with the file endings it takes. A loader that cannot read its file
// either throws (the cache logs one line that names the file) or logs its own line and answers null.
//   Assets::RegisterLoader<Texture>({".png", ".jpg", ".svg"}, [](const AssetFile& f) { return Texture::Decode(...); });
//
// Object templates (SceneObject, from ".object" files) are known from the start; the content folder is
// Paths::Content().
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Routine.h"

namespace zn {

// What a loader is handed: the normalised address, the file found and its bytes.
struct AssetFile {
    std::string address;
    std::filesystem::path path;
    std::vector<uint8_t> bytes;
};

class Assets {
public:
    using AnyLoader = std::function<std::shared_ptr<void>(const AssetFile&)>;

    template <class T>
    static void RegisterLoader(const std::vector<std::string>& extensions,
                               std::function<std::shared_ptr<T>(const AssetFile&)> fn) {
        RegisterAny(typeid(T), extensions,
                    [fn = std::move(fn)](const AssetFile& f) -> std::shared_ptr<void> { return fn(f); });
    }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view address) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), address));
    }
    // The request reads done from the next frame on, with the asset in the cache (or its one log line written).
    template <class T>
    static std::shared_ptr<AsyncRequest> LoadAsync(std::string_view address) {
        return LoadAnyAsync(typeid(T), address);
    }
    template <class T>
    static bool Exists(std::string_view address) {
        return ExistsAny(typeid(T), address);
    }

    // "a\\b/c" -> "a/b/c"; false (with a log line) for absolute addresses, "..", empty parts or NUL characters.
    static bool Normalize(std::string_view address, std::string& out);
    // The file for an address and type, searching the type's endings; empty when none.
    static std::filesystem::path Locate(const std::type_info& type, std::string_view address);
    // Drops every cached asset (tests; the content folder changed).
    static void ClearCache();

    static void RegisterAny(const std::type_info& type, std::vector<std::string> extensions, AnyLoader loader);
    static std::shared_ptr<void> LoadAny(const std::type_info& type, std::string_view address);
    static std::shared_ptr<AsyncRequest> LoadAnyAsync(const std::type_info& type, std::string_view address);
    static bool ExistsAny(const std::type_info& type, std::string_view address);
};

}  // namespace zn
