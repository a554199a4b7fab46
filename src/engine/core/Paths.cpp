// The content and user folders, as set by the program's flags or a test.
#include "engine/core/Paths.h"

#include <cstdlib>

namespace zn {
namespace {

std::filesystem::path& ContentDir() {
    static std::filesystem::path dir = "content";
    return dir;
}

std::filesystem::path DefaultUserDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zintel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zintel";
    return "zintel-user";
}

std::filesystem::path& UserDir() {
    static std::filesystem::path dir = DefaultUserDir();
    return dir;
}

}  // namespace

const std::filesystem::path& Paths::Content() { return ContentDir(); }
void Paths::SetContent(std::filesystem::path dir) { ContentDir() = std::move(dir); }
const std::filesystem::path& Paths::User() { return UserDir(); }
void Paths::SetUser(std::filesystem::path dir) { UserDir() = std::move(dir); }

}  // namespace zn
