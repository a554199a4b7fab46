#pragma once
// A small hidden window on the offscreen video driver, for tests that read pixels without a display.
#include <cstdlib>

#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"

namespace zn::test {

inline bool OpenTestWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RegisterEngineComponents();
    Window::Options o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    return Window::Open(o);
}

}  // namespace zn::test
