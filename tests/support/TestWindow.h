#pragma once
// A small hidden window on the offscreen video driver, for tests that read pixels without a display.
#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"

namespace zn::test {

inline bool OpenTestWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if defined(__SANITIZE_ADDRESS__)
    // The software GL driver keeps a few allocations to the end of the process and is unloaded before the leak
    // check runs, which then cannot tell whose they are. Kept loaded, they carry its name and the suppressions in
    // tests/lsan.supp set them apart from the game's own.
    for (const char* library :
         {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libLLVM-15.so.1"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
#endif
    RegisterEngineComponents();
    Window::Options o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    return Window::Open(o);
}

// The folder that keeps the tests' pictures, when ZN_SHOT_DIR names one; null when no pictures are asked for.
inline const char* ShotDir() { return std::getenv("ZN_SHOT_DIR"); }

// Draws one frame and keeps it as `file` in the pictures' folder, when pictures are asked for. False only when a
// picture was asked for and could not be written.
inline bool KeepShot(const std::string& file) {
    const char* dir = ShotDir();
    if (!dir) return true;
    Runtime::Frame(1.0 / 60.0, true);
    return Window::SaveScreenshot(std::string(dir) + "/" + file);
}

// A play test at 1280 x 720 whose pictures are kept when ZN_SHOT_DIR names a folder: the game is asked for that size,
// and the picture window opens only when pictures are asked for. False when it should open and cannot.
inline bool OpenShotWindowWhenAsked() {
    Window::RequestResolution(1280, 720, false);
    return !ShotDir() || OpenTestWindow(1280, 720);
}

}  // namespace zn::test
