/*
 * Answers questions about the machine the game runs on, and hands web links to an outside program.
 * Graphics answers come from the GL context current on the calling thread, with fixed fallbacks
 * when there is none, and a pretended device can take the place of some of them. The other answers
 * are fixed or are fetched again at each call from system files, the environment, SDL or the C
 * library. The settings kept here are the link opener, which sits behind a mutex, the pretended
 * device and the quality level.
 */
#include "engine/io/Device.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/DeviceName.h"

extern char** environ;

namespace zn {
namespace {

// Guards the string behind Opener(), so hold it for as long as the returned reference is used.
std::mutex openerMutex;
// While set, it replaces the device name, memory size and shader level; vendor, version and type
// still ask the real context.
std::optional<Device::GraphicsInfo> pretended;
int qualityLevel = 0;
std::string& Opener() {
    static std::string program = "xdg-open";
    return program;
}

// Only web pages: a scheme of http or https, a host, and no blanks or control characters.
bool IsWebAddress(std::string_view url) {
    const std::string lower = text::ToLower(url.substr(0, 8));
    const size_t rest = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (!rest || url.size() <= rest || url[rest] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes of UTF-8 text above 0x7f would be negative and count as
        // control characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// A window's context made current by the window code, through SDL or EGL directly.
bool HasContext() {
    // SDL is asked for its context only once its video part is running. A context is current per
    // thread, so the answer can differ between threads.
    return (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext() != nullptr) ||
           eglGetCurrentContext() != EGL_NO_CONTEXT;
}

// Needs a current context, so callers test HasContext first. A null answer from GL becomes an
// empty string.
std::string GlText(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

}  // namespace

bool Device::OpenLink(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warn("not a web address, not opened: {}", url.substr(0, 200));
        return false;
    }
    std::string program;
    {
        // The name is copied under the lock, so that the lock is not held while the program
        // starts.
        std::lock_guard lock(openerMutex);
        program = Opener();
    }
    const std::string link(url);
    // The link is passed as one argument with no shell between, so characters such as & or ; in it
    // have no special meaning.
    char* argv[] = {program.data(), const_cast<char*>(link.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warn("the browser could not be started with {}", program);
        return false;
    }
    // Reaped in the background so that no finished child lingers.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // True means that the program was started; its exit status is not looked at.
    return true;
}

// Takes effect from the next OpenLink. The whole string is the program's name, looked up in PATH,
// so it cannot carry arguments.
void Device::SetLinkOpener(std::string program) {
    std::lock_guard lock(openerMutex);
    Opener() = std::move(program);
}

// Cuts a renderer string down to the bare name: "Fast GPU (chip, driver 1)/PCIe/SSE2" loses
// everything from the first slash, then the bracket, and leaves "Fast GPU".
std::string DeviceNameOf(std::string_view renderer) {
    std::string_view name = renderer.substr(0, renderer.find('/'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // Only the last bracket goes: "GPU (A) (B)" becomes "GPU (A)".
    if (name.ends_with(')'))
        if (const size_t open = name.rfind(" ("); open != std::string_view::npos) name = name.substr(0, open);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

std::string Device::GraphicsDeviceName() {
    if (pretended) return pretended->name;
    if (!HasContext()) return "software";
    const std::string name = DeviceNameOf(GlText(GL_RENDERER));
    return name.empty() ? "software" : name;
}

int Device::GraphicsMemoryMB() {
    if (pretended) return pretended->memoryMB;
    if (!HasContext()) return 0;
    const std::string extensions = GlText(GL_EXTENSIONS);
    // The ATI query fills four values, so a single integer would be overrun. Only the first is
    // used, and it stays 0 when neither extension is present.
    GLint kb[4] = {0, 0, 0, 0};
    constexpr GLenum kDedicatedMemoryNvx = 0x9047, kTextureFreeMemoryAti = 0x87FC;
    if (extensions.find("GL_NVX_gpu_memory_info") != std::string::npos)
        glGetIntegerv(kDedicatedMemoryNvx, kb);
    else if (extensions.find("GL_ATI_meminfo") != std::string::npos)
        glGetIntegerv(kTextureFreeMemoryAti, kb);
    // Both extensions count in kilobytes: 4194304 becomes 4096.
    return kb[0] / 1024;
}

// Takes the first digit as the major version and the digit two places on as the minor: "OpenGL ES
// 3.1" gives 3 and 1, so 45, while "3.3.0" without ES gives 46. Text without a digit gives 0.
int Device::ShaderLevelOf(std::string_view glVersion) {
    const bool es = glVersion.find("OpenGL ES") != std::string_view::npos;
    const size_t at = glVersion.find_first_of("0123456789");
    if (at == std::string_view::npos) return 0;
    const int major = glVersion[at] - '0';
    const int minor = at + 2 < glVersion.size() && std::isdigit(static_cast<unsigned char>(glVersion[at + 2]))
                          ? glVersion[at + 2] - '0'
                          : 0;
    if (es) {
        // ES 3.2 has tessellation and geometry shaders, ES 3.1 compute.
        if (major > 3 || (major == 3 && minor >= 2)) return 50;
        if (major == 3) return minor == 1 ? 45 : 35;
        return major == 2 ? 30 : 0;
    }
    if (major >= 4) return 50;
    if (major == 3) return minor >= 3 ? 46 : 40;
    return major == 2 ? 30 : 0;
}

int Device::GraphicsShaderLevel() {
    if (pretended) return pretended->shaderLevel;
    return HasContext() ? ShaderLevelOf(GlText(GL_VERSION)) : 0;
}

// Passing std::nullopt brings the real device's answers back.
void Device::PretendGraphics(std::optional<GraphicsInfo> device) { pretended = std::move(device); }

int Device::QualityLevel() { return qualityLevel; }
void Device::SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, 5); }

namespace {
// Gives at most 255 characters, without trailing blanks or line ends, and an empty string when the
// file cannot be opened or is empty.
std::string FirstLineOf(const char* path) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) return "";
    char buffer[256] = {0};
    std::string line = std::fgets(buffer, sizeof buffer, f) ? buffer : "";
    std::fclose(f);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}
}  // namespace

std::string Device::DeviceModel() {
    const std::string model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    return model.empty() ? "Unknown" : model;
}

std::string Device::DeviceName() {
    // Zeroed and filled to one less than its size, so the name ends in a NUL even if gethostname
    // cuts it short.
    char host[256] = {0};
    if (gethostname(host, sizeof host - 1) != 0) return "";
    return host;
}

std::string Device::DeviceType() { return "Desktop"; }

std::string Device::OperatingSystem() {
    struct utsname u {};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::string Device::DeviceUniqueIdentifier() { return FirstLineOf("/etc/machine-id"); }

int Device::GraphicsDeviceID() { return 0; }

std::string Device::GraphicsDeviceType() { return HasContext() ? "OpenGLES3" : "Null"; }

std::string Device::GraphicsDeviceVendor() { return HasContext() ? GlText(GL_VENDOR) : ""; }

int Device::GraphicsDeviceVendorID() { return 0; }

std::string Device::GraphicsDeviceVersion() { return HasContext() ? GlText(GL_VERSION) : ""; }

bool Device::GraphicsMultiThreaded() { return false; }

int Device::SupportedRenderTargetCount() {
    if (!HasContext()) return 1;
    // Starts at 1 so that a query which fails and writes nothing still gives a usable count.
    GLint n = 1;
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &n);
    return n > 0 ? n : 1;
}

int Device::SystemMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    // Multiplied as long long because the byte count can exceed a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384. sysconf answers -1 for an unknown value, which ends as 0.
    return pages > 0 && size > 0 ? static_cast<int>(static_cast<long long>(pages) * size / (1024LL * 1024)) : 0;
}

std::vector<std::string> Device::GamepadNames() {
    std::vector<std::string> names;
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return names;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const char* n = SDL_IsGameController(i) ? SDL_GameControllerNameForIndex(i) : SDL_JoystickNameForIndex(i);
        // A device without a name still gets an entry, so positions in the list match SDL's device
        // indexes.
        names.emplace_back(n ? n : "");
    }
    return names;
}

// "de_AT.UTF-8" gives "de", and "C.UTF-8" gives "en". The region counts only for Chinese: "zh_HK"
// gives "zh_TW", while "zh" alone or "zh_SG" gives "zh_CN".
std::string Device::LanguageOf(std::string_view locale) {
    // "ll_CC.codeset@modifier"
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string lang = text::ToLower(locale.substr(0, locale.find('_')));
    const std::string region =
        locale.find('_') == std::string_view::npos ? "" : text::ToUpper(locale.substr(locale.find('_') + 1));
    if (lang.empty() || lang == "c" || lang == "posix") return "en";
    if (lang == "zh") return region == "TW" || region == "HK" || region == "MO" ? "zh_TW" : "zh_CN";
    return lang;
}

std::string Device::SystemLanguage() {
    // The order the C library itself reads them in for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty is passed over. The first one with a value decides, so
        // LC_ALL=C gives "en" even when LANG is "de_DE".
        if (v && *v) return LanguageOf(v);
    }
    return "en";
}

}  // namespace zn
