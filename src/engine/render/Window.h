#pragma once
// The program's one window, with an OpenGL ES 3 context. Without it everything still steps: drawing is skipped
// and interface layout uses the requested size.
#include <string>

#include "engine/core/Math.h"

namespace zn {

class Window {
public:
    struct Options {
        std::string title = "Zintel";
        int width = 1280;
        int height = 720;
        bool allowFullscreen = true;  // false: ignore the game's requests for full screen
        bool hidden = false;
    };
    // False, with one clear log line, when there is no display or no OpenGL ES 3.
    static bool Open(const Options& options);
    static void Close();
    static bool IsOpen();

    // Drawable size in pixels; the requested size while no window is open.
    static IVec2 Size();
    // The game asks for a resolution; that is the size it renders at.
    static void RequestResolution(int width, int height, bool fullscreen);
    // Called by the event pump when the system resized the window.
    static void OnResized(int width, int height);
    static void SetTitle(const std::string& title);
    static void Present();  // swap buffers

    // PNG of the last drawn frame; false when nothing was drawn.
    static bool SaveScreenshot(const std::string& path);
};

}  // namespace zn
