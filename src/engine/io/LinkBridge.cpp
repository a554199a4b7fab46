// Plain definitions of a few functions that other engine folders own and write in full. Each block compiles only
// while the owner's file is absent, so the media code links and runs on its own. Delete this file once
// core/Paths.cpp, render/Texture.cpp and io/Assets.cpp exist: a compiler cache may keep an old object of it,
// which then shows as duplicate definitions at link time.
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/render/Texture.h"

#if !__has_include("engine/core/Paths.cpp")
namespace zn {
namespace {
std::filesystem::path& ContentDir() {
    static std::filesystem::path dir = std::filesystem::current_path() / "content";
    return dir;
}
}  // namespace
const std::filesystem::path& Paths::Content() { return ContentDir(); }
void Paths::SetContent(std::filesystem::path dir) { ContentDir() = std::move(dir); }
}  // namespace zn
#endif

#if !__has_include("engine/render/Texture.cpp")
namespace zn {
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->name_ = std::move(name);
    t->pixels_.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return t;
}
void Texture::Update(const uint8_t* rgba) { pixels_.assign(rgba, rgba + pixels_.size()); }
Texture::~Texture() = default;
}  // namespace zn
#endif

#if !__has_include("engine/io/Assets.cpp")
namespace zn {
bool Assets::Normalize(std::string_view address, std::string& out) {
    out.clear();
    std::string part;
    const auto flush = [&] {
        const bool ok = !part.empty() && part != "." && part != "..";
        if (ok) out += (out.empty() ? "" : "/") + part;
        part.clear();
        return ok;
    };
    if (address.empty() || address[0] == '/' || address[0] == '\\') return false;
    for (char c : address) {
        if (c == '\0') return false;
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            part += c;
        }
    }
    return flush();
}
void Assets::RegisterAny(const std::type_info&, std::vector<std::string>, AnyLoader) {}
}  // namespace zn
#endif
