// Assets by address: a cache per type and normalised address over the content folder. Loads block; the
// asynchronous form loads at once and reads done from the next frame, which is what callers may rely on.
#include "engine/io/Assets.h"

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/io/AssetsPrivate.h"
#include "engine/scene/SceneFilesPrivate.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Assets::AnyLoader loader;
};

struct Cached {
    std::shared_ptr<void> asset;
    uint64_t lastAsked = 0;  // the count of scene changes when a load last asked for it
};

using Cache = std::unordered_map<std::type_index, std::unordered_map<std::string, Cached>>;

struct Registry {
    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    Cache cache;
    uint64_t sceneChanges = 0;
};

void RegisterBuiltInLoaders(Registry& r) {
    // Object templates are written by hand as JSON; see docs/content.md.
    r.loaders[std::type_index(typeid(SceneObject))] = {
        {".object"}, [](const AssetFile& f) -> std::shared_ptr<void> { return detail::ReadTemplate(f); }};
}

Registry& Reg() {
    // Never destroyed: cached templates belong to the scene's bookkeeping, which may be gone at exit.
    static Registry* r = [] {
        auto* reg = new Registry;
        RegisterBuiltInLoaders(*reg);
        return reg;
    }();
    return *r;
}

std::string TypeName(const std::type_info& type) { return std::string(detail::ShortTypeName(type)); }

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open {}", path.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read {}", path.string());
    return bytes;
}

// Answers null when the address names no file of that type; throws when a file is there and does not load.
std::shared_ptr<void> LoadNormalized(const std::type_info& type, const std::string& address, bool& missing) {
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    auto& forType = r.cache[std::type_index(type)];
    if (auto it = forType.find(address); it != forType.end()) {
        it->second.lastAsked = r.sceneChanges;
        return it->second.asset;
    }
    auto loader = r.loaders.find(std::type_index(type));
    if (loader == r.loaders.end()) Fail("no loader for {} assets", TypeName(type));
    std::filesystem::path path = Assets::Locate(type, address);
    if (path.empty()) {
        missing = true;
        return nullptr;
    }
    AssetFile file{address, path, ReadBytes(path)};
    // Copied: a loader may register other loaders (or load other assets) while it runs.
    Assets::AnyLoader fn = loader->second.loader;
    std::shared_ptr<void> asset = fn(file);
    if (!asset) return nullptr;  // the loader logged why; one line is enough
    r.cache[std::type_index(type)][address] = Cached{asset, r.sceneChanges};
    return asset;
}

class AssetRequest : public AsyncRequest {
public:
    explicit AssetRequest(std::shared_ptr<void> asset) : asset_(std::move(asset)), frame_(Time::FrameCount()) {}
    bool IsDone() const override { return Time::FrameCount() > frame_; }

private:
    std::shared_ptr<void> asset_;  // held so that the cache entry stays while the request does
    int64_t frame_;
};

}  // namespace

namespace detail {

bool NormalizeAddress(std::string_view address, std::string& out, std::string& why) {
    out.clear();
    if (address.empty()) return why = "the address is empty", false;
    if (address.find('\0') != std::string_view::npos) return why = "the address holds a NUL character", false;
    std::string text(address);
    for (char& ch : text)
        if (ch == '\\') ch = '/';
    if (text.front() == '/') return why = "absolute addresses are refused", false;
    size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        std::string_view part = std::string_view(text).substr(start, end - start);
        if (part.empty()) return why = "the address has an empty part", false;
        if (part == "..") return why = "\"..\" is refused in addresses", false;
        if (first && part.size() >= 2 && part[1] == ':') return why = "absolute addresses are refused", false;
        if (part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        first = false;
        start = end + 1;
    }
    if (out.empty()) return why = "the address names no file", false;
    return true;
}

std::shared_ptr<void> LoadAssetOrThrow(const std::type_info& type, std::string_view address) {
    std::string normal, why;
    if (!NormalizeAddress(address, normal, why)) Fail("bad asset address \"{}\": {}", address, why);
    bool missing = false;
    std::shared_ptr<void> asset = LoadNormalized(type, normal, missing);
    if (missing) Fail("no {} asset at address \"{}\"", TypeName(type), normal);
    return asset;
}

}  // namespace detail

bool Assets::Normalize(std::string_view address, std::string& out) {
    std::string why;
    if (detail::NormalizeAddress(address, out, why)) return true;
    Log::Error("bad asset address \"{}\": {}", address, why);
    return false;
}

std::filesystem::path Assets::Locate(const std::type_info& type, std::string_view address) {
    std::string normal, why;
    if (!detail::NormalizeAddress(address, normal, why)) return {};
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.loaders.find(std::type_index(type));
    if (it == r.loaders.end()) return {};
    std::error_code ec;
    for (const std::string& ext : it->second.extensions) {
        std::filesystem::path p = Paths::Content() / (normal + ext);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    // An address may carry its own ending.
    for (const std::string& ext : it->second.extensions)
        if (normal.size() > ext.size() && normal.ends_with(ext)) {
            std::filesystem::path p = Paths::Content() / normal;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    return {};
}

void Assets::ClearCache() {
    auto& r = Reg();
    Cache old;
    {
        std::lock_guard lock(r.mutex);
        old.swap(r.cache);
    }
}

namespace detail {

// Called once a new scene has come in and the old one is freed: drops the cached assets that nothing outside the
// cache holds and that no load has asked for during the last two scenes. What one gate alone used goes when the
// gates after it do not use it, so that memory does not grow with every gate visited; what the next gate asks for
// again is still there when it comes in.
void ReleaseUnusedAssets() {
    constexpr uint64_t kScenesKept = 2;
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    ++r.sceneChanges;
    bool released = false;
    // Letting an asset go may leave the last hold on another one (a sprite holds its picture): round again until
    // nothing more goes. The ones let go are freed between the rounds, never while the cache is walked, since
    // freeing one may load or release others.
    for (;;) {
        std::vector<std::shared_ptr<void>> unused;
        for (auto& [type, forType] : r.cache)
            for (auto it = forType.begin(); it != forType.end();) {
                Cached& c = it->second;
                if (c.asset.use_count() != 1 || c.lastAsked + kScenesKept > r.sceneChanges) {
                    ++it;
                    continue;
                }
                unused.push_back(std::move(c.asset));
                it = forType.erase(it);
            }
        if (unused.empty()) break;
        released = true;
        unused.clear();
    }
#ifdef __GLIBC__
    // The freed pictures and sounds leave holes all over the heap, which the allocator would keep for the run:
    // hand the free pages back, so that the memory of a gate left behind does not stay with the game.
    if (released) malloc_trim(0);
#endif
}

}  // namespace detail

void Assets::RegisterAny(const std::type_info& type, std::vector<std::string> extensions, AnyLoader loader) {
    if (!loader) Fail("a loader for {} assets needs a function", TypeName(type));
    auto& r = Reg();
    std::lock_guard lock(r.mutex);
    r.loaders[std::type_index(type)] = {std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Assets::LoadAny(const std::type_info& type, std::string_view address) {
    std::string normal;
    if (!Normalize(address, normal)) return nullptr;
    try {
        bool missing = false;
        std::shared_ptr<void> asset = LoadNormalized(type, normal, missing);
        if (missing) Log::Error("no {} asset at address \"{}\"", TypeName(type), normal);
        return asset;
    } catch (const std::exception& e) {
        Log::Error("cannot load {} \"{}\": {}", TypeName(type), normal, e.what());
        return nullptr;
    }
}

std::shared_ptr<AsyncRequest> Assets::LoadAnyAsync(const std::type_info& type, std::string_view address) {
    return std::make_shared<AssetRequest>(LoadAny(type, address));
}

bool Assets::ExistsAny(const std::type_info& type, std::string_view address) {
    std::string normal, why;
    if (!detail::NormalizeAddress(address, normal, why)) return false;
    {
        auto& r = Reg();
        std::lock_guard lock(r.mutex);
        auto it = r.cache.find(std::type_index(type));
        if (it != r.cache.end() && it->second.contains(normal)) return true;
    }
    return !Locate(type, normal).empty();
}

}  // namespace zn
