#pragma once
// The program's one window, with an OpenGL ES 3 context. Without it everything still steps: drawing is skipped
// and interface layout uses the requested size.
#include <cstdint>
#include <string>
#include <vector>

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
    // The window's own pixels, which may differ from the render size; the picture is letterboxed into it.
    static IVec2 DrawableSize();
    static Rect PresentRect();
    // A point in window coordinates (as the system reports pointers: top left, in points) to render pixels with
    // the origin bottom left.
    static Vec2 WindowToRender(Vec2 windowPoint);
    // Wait for one vertical blank a frame; off by default. Kept for a window opened later.
    static void SetVSync(bool on);
    static bool VSync();
    // The game asks for a resolution; that is the size it renders at.
    static void RequestResolution(int width, int height, bool fullscreen);
    // Called by the event pump when the system resized the window.
    static void OnResized(int width, int height);
    static void Present();  // swap buffers

    // PNG of the last drawn frame; false when nothing was drawn.
    static bool SaveScreenshot(const std::string& path);
    // PNG of the current scene drawn anew at `superSize` times the render size, the interface scaled with it;
    // false without a window or when the file cannot be written. What the window shows does not change.
    static bool SaveSuperScreenshot(const std::string& path, int superSize);
    // The last drawn frame's pixels, RGBA rows bottom first, in render pixels; empty when nothing was drawn.
    static std::vector<uint8_t> ReadPixels(int x, int y, int width, int height);
    static Color ReadPixel(int x, int y);
};

}  // namespace zn
