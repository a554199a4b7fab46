#pragma once
// A small hidden window on the offscreen video driver, for tests that read pixels without a display.
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"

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

// A play test at 1280 x 720 whose pictures are kept when ZN_SHOT_DIR names a folder: the game is asked for that size,
// and the picture window opens only when pictures are asked for. False when it should open and cannot.
inline bool OpenShotWindowWhenAsked() {
    Window::RequestResolution(1280, 720, false);
    return !std::getenv("ZN_SHOT_DIR") || OpenTestWindow(1280, 720);
}

}  // namespace zn::test
