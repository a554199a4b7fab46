// Temporary: minimal asset lookup and folders so that drawing links and runs before the modules that own them
// are merged. Each part switches itself off as soon as the real source file is present; delete this file then.
#if !__has_include("../io/Assets.cpp")
#include <fstream>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"

namespace zn {

namespace {
// What is needed to load one asset type: the file extensions to try, in order, and the function
// that turns file bytes into the object.
struct Kind {
    std::vector<std::string> extensions;
    Assets::AnyLoader loader;
};
// A static inside a function is built on first use, so types can be registered even while other
// globals are still being constructed.
std::map<std::type_index, Kind>& Kinds() {
    static std::map<std::type_index, Kind> k;
    return k;
}
// Keyed by type and normalized address, so one address loaded as two types gives two entries. The
// cache owns its values, which keeps them alive until ClearCache even when no caller holds them.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> c;
    return c;
}
// A request that is finished from the start, since the loading has already happened when it is
// made.
struct Done : AsyncRequest {
    bool IsDone() const override { return true; }
};
}  // namespace

// Turns backslashes into slashes first, so the checks deal with one separator: "ui\icon" becomes
// "ui/icon". The result is written to out even when the address is refused.
bool Assets::Normalize(std::string_view address, std::string& out) {
    out.clear();
    for (char c : address) out.push_back(c == '\\' ? '/' : c);
    // The test for empty must come first, because front() and back() are undefined on an empty
    // string.
    bool bad = out.empty() || out.front() == '/' || out.find('\0') != std::string::npos ||
               out.find("//") != std::string::npos || out.back() == '/';
    // Walks the address one segment at a time and refuses a segment that is exactly "..". In
    // "a/../b" the second segment, from 2 to 4, is caught, while "a..b" passes.
    for (size_t p = 0; !bad && p <= out.size();) {
        const size_t q = std::min(out.find('/', p), out.size());
        if (out.compare(p, q - p, "..") == 0 && q - p == 2) bad = true;
        p = q + 1;
    }
    if (bad) Log::Error("asset address '{}' is refused", std::string(address));
    return !bad;
}

std::filesystem::path Assets::Locate(const std::type_info& type, std::string_view address) {
    std::string a;
    if (!Normalize(address, a)) return {};
    auto it = Kinds().find(type);
    if (it == Kinds().end()) return {};
    // The first extension with an existing file wins, so the order given at registration is the
    // order of preference.
    for (const auto& ext : it->second.extensions) {
        auto p = Paths::Content() / (a + ext);
        if (std::filesystem::is_regular_file(p)) return p;
    }
    return {};
}

void Assets::ClearCache() { Cache().clear(); }

void Assets::RegisterAny(const std::type_info& type, std::vector<std::string> extensions, AnyLoader loader) {
    // Registering a type again replaces its entry, but objects already cached from the old loader
    // stay until ClearCache.
    Kinds()[type] = {std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Assets::LoadAny(const std::type_info& type, std::string_view address) {
    std::string a;
    if (!Normalize(address, a)) return nullptr;
    auto key = std::make_pair(std::type_index(type), a);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    auto path = Locate(type, a);
    if (path.empty()) {
        Log::Error("asset {} is missing", a);
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    AssetFile f{a, path, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})};
    auto v = Kinds()[type].loader(f);
    // A null result is not cached, so the next request reads the file again.
    if (v) Cache()[key] = v;
    return v;
}

std::shared_ptr<AsyncRequest> Assets::LoadAnyAsync(const std::type_info& type, std::string_view address) {
    // Loads before returning, on the calling thread. The request carries no result and is done
    // even after a failure; a later LoadAny finds the object in the cache.
    LoadAny(type, address);
    return std::make_shared<Done>();
}

bool Assets::ExistsAny(const std::type_info& type, std::string_view address) { return !Locate(type, address).empty(); }

}  // namespace zn
#endif

#if !__has_include("../core/Paths.cpp")
#include <cstdlib>

#include "engine/core/Paths.h"

namespace zn {
namespace {
std::filesystem::path& ContentDir() {
    // Relative, so it depends on the working directory until SetContent replaces it.
    static std::filesystem::path p = "content";
    return p;
}
std::filesystem::path& UserDir() {
    // The environment is read once, on first use. An empty XDG_DATA_HOME counts as unset; with
    // HOME=/home/u the folder is then /home/u/.local/share/zintel.
    static std::filesystem::path p = [] {
        if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "zintel";
        const char* home = std::getenv("HOME");
        return std::filesystem::path(home ? home : ".") / ".local/share/zintel";
    }();
    return p;
}
}  // namespace
const std::filesystem::path& Paths::Content() { return ContentDir(); }
void Paths::SetContent(std::filesystem::path dir) { ContentDir() = std::move(dir); }
const std::filesystem::path& Paths::User() { return UserDir(); }
void Paths::SetUser(std::filesystem::path dir) { UserDir() = std::move(dir); }
}  // namespace zn
#endif
