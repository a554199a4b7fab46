/*
 * Holds the content and user folders for the whole process, each settable or else worked out on
 * first use. One mutex guards both, and the user folder is also created on disk before its path is
 * handed out.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Check.h"

namespace zn {
namespace {

struct PathState {
    std::mutex mutex;
    bool contentSet = false;
    bool userSet = false;
    // Apart from userSet, since a path given to SetUser is known before its folder is made.
    bool userMade = false;
    std::filesystem::path content;
    std::filesystem::path user;
};

PathState& State() {
    static PathState state;
    return state;
}

// $XDG_DATA_HOME/zintel, or ~/.local/share/zintel; a relative XDG_DATA_HOME is ignored, as the convention says.
std::filesystem::path DefaultUser() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "zintel";
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("neither XDG_DATA_HOME nor HOME is set, so there is no folder for saves");
    return std::filesystem::path(home) / ".local" / "share" / "zintel";
}

}  // namespace

const std::filesystem::path& Paths::Content() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.contentSet) {
        // The working directory is read once; changing it later does not move the content folder.
        s.content = std::filesystem::current_path() / "content";
        s.contentSet = true;
    }
    return s.content;
}

void Paths::SetContent(std::filesystem::path dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.content = std::move(dir);
    s.contentSet = true;
}

const std::filesystem::path& Paths::User() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.userSet) {
        s.user = DefaultUser();
        s.userSet = true;
    }
    if (!s.userMade) {
        std::error_code ec;
        // A folder that already exists is no error. The error code lets the failure message name
        // the path.
        std::filesystem::create_directories(s.user, ec);
        if (ec) Fail("cannot create the user folder {}: {}", s.user.string(), ec.message());
        s.userMade = true;
    }
    return s.user;
}

void Paths::SetUser(std::filesystem::path dir) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.user = std::move(dir);
    s.userSet = true;
    // Makes the next User() call create the new folder, even if the previous one was already made.
    s.userMade = false;
}

}  // namespace zn
