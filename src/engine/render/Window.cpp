/*
 * Owns the single window, its OpenGL ES context and the off-screen main frame, and maps between
 * the picture's size and the window's. Open creates window and context, raises the context
 * generation and tells the renderer; Close undoes this in reverse while the context is still
 * alive. Present scales the main frame into the window with black bars and swaps buffers. The size
 * requested by the game and the real drawable size are kept apart, and without a window the size
 * queries answer from the requested one. Reading pixels, saving PNG files and building shader
 * programs also live here.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/render/GLPrivate.h"
#include "engine/render/RenderPrivate.h"
#include "engine/render/Texture.h"

namespace zn {

namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The picture size the game asked for, or the default; it also stands in for the drawable
    // while there is no window.
    IVec2 requested{1280, 720};
    // Once set, Size() returns the requested size instead of following the window, and Open no
    // longer takes the size from its options.
    bool resolutionRequested = false;
    IVec2 drawable{0, 0};
    bool allowFullscreen = true;
    bool fullscreen = false;
    bool vsync = false;
};

WindowState& State() {
    static WindowState s;
    return s;
}

// Goes up by one with each successful Open, so the first context is 1. A new texture carries 0 and
// therefore can't be mistaken for one already on the device.
uint32_t gGeneration = 0;

void UpdateDrawable() {
    auto& s = State();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    // At least 1 each way: a size of 0 would give PresentRect no area, and WindowToRender divides
    // by that area's width and height.
    s.drawable = {std::max(w, 1), std::max(h, 1)};
}

}  // namespace

namespace gl {

uint32_t ContextGeneration() { return gGeneration; }
bool HasContext() { return State().context != nullptr; }

}  // namespace gl

bool Window::Open(const Options& options) {
    auto& s = State();
    if (s.window) return true;
    // A resolution the game asked for before the window existed wins over the default size.
    if (!s.resolutionRequested) s.requested = {std::max(options.width, 1), std::max(options.height, 1)};
    s.allowFullscreen = options.allowFullscreen;
    // A fullscreen wish stored before opening survives only if the options permit it.
    s.fullscreen = s.fullscreen && s.allowFullscreen;
    // Leaves SIGINT and SIGTERM to the program, where SDL would otherwise turn them into quit
    // events. The hint must be set before video starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("no display: {}", SDL_GetError());
        return false;
    }
    // These attributes must be set before the window is made, because SDL chooses the pixel format
    // with them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window itself needs no depth, as it just receives a finished colour picture; the main
    // frame has its own depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.requested.x,
                                s.requested.y, flags);
    if (!s.window) {
        Log::Error("no window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    // Stays 0 if the query fails, which is what happens on contexts older than 3.0, where
    // GL_MAJOR_VERSION doesn't exist. Such a context is then turned down below.
    int major = 0;
    if (s.context) glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (!s.context || major < 3) {
        Log::Error("no OpenGL ES 3: {}", s.context ? "the driver offers an older version" : SDL_GetError());
        if (s.context) SDL_GL_DeleteContext(s.context);
        s.context = nullptr;
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Raised before DeviceOpened, so that device objects made there belong to the new generation.
    ++gGeneration;
    // The loop keeps its own 60 frames a second; it waits for the display only when the game asks for it.
    SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
    UpdateDrawable();
    render::DeviceOpened();
    return true;
}

void Window::Close() {
    auto& s = State();
    if (!s.window) return;
    // The renderer and the main frame need a live context to delete their objects, so both go
    // before SDL_GL_DeleteContext. Afterwards HasContext() is false and textures destroyed later
    // skip their device calls.
    render::DeviceClosing();
    gl::MainFrame().Release();
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() { return State().window != nullptr; }

IVec2 Window::Size() {
    auto& s = State();
    // Without a request the picture follows the window as it is resized; with one it keeps its
    // size and is scaled when shown.
    if (!s.window || s.resolutionRequested) return s.requested;
    return s.drawable;
}

IVec2 Window::DrawableSize() {
    auto& s = State();
    return s.window ? s.drawable : s.requested;
}

void Window::RequestResolution(int width, int height, bool fullscreen) {
    auto& s = State();
    if (width <= 0 || height <= 0) Fail("resolution {}x{} is empty", width, height);
    s.requested = {width, height};
    s.resolutionRequested = true;
    s.fullscreen = fullscreen && s.allowFullscreen;
    // Without a window the wish is just stored, and Open picks it up.
    if (!s.window) return;
    SDL_SetWindowFullscreen(s.window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Desktop fullscreen keeps the desktop's own mode, so the requested size then affects the
    // picture alone, not the window.
    if (!s.fullscreen) SDL_SetWindowSize(s.window, width, height);
    UpdateDrawable();
}

void Window::SetVSync(bool on) {
    auto& s = State();
    // Kept even without a window, since Open applies it. VSync() reports this wish, whether or not
    // the driver accepted it.
    s.vsync = on;
    if (s.window && SDL_GL_SetSwapInterval(on ? 1 : 0) != 0)
        Log::Warn("vertical sync not available: {}", SDL_GetError());
}

bool Window::VSync() { return State().vsync; }

void Window::OnResized(int, int) {
    // The arguments are ignored, because a window size may be in points while the drawable is
    // counted in pixels.
    if (State().window) UpdateDrawable();
}

Rect Window::PresentRect() {
    const IVec2 d = DrawableSize();
    const IVec2 r = Size();
    // Letterboxed: the picture keeps its shape inside the window.
    const float scale =
        std::min(static_cast<float>(d.x) / static_cast<float>(r.x), static_cast<float>(d.y) / static_cast<float>(r.y));
    // A 1280x720 picture in a 1920x1200 drawable has a scale of min(1.5, 1.67) = 1.5, so it covers
    // 1920x1080 with bars of 60 pixels above and below.
    const float w = static_cast<float>(r.x) * scale, h = static_cast<float>(r.y) * scale;
    return {(static_cast<float>(d.x) - w) * 0.5f, (static_cast<float>(d.y) - h) * 0.5f, w, h};
}

Vec2 Window::WindowToRender(Vec2 windowPoint) {
    auto& s = State();
    // With no window there is nothing to scale, so the point is just flipped to count from the
    // bottom.
    if (!s.window) return {windowPoint.x, static_cast<float>(s.requested.y) - windowPoint.y};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(s.window, &ww, &wh);
    const IVec2 d = DrawableSize();
    // Window points to drawable pixels (high-DPI screens have more pixels than points), flipped to start bottom.
    const float px = windowPoint.x * static_cast<float>(d.x) / static_cast<float>(std::max(ww, 1));
    const float py =
        static_cast<float>(d.y) - windowPoint.y * static_cast<float>(d.y) / static_cast<float>(std::max(wh, 1));
    const Rect pr = PresentRect();
    const IVec2 r = Size();
    // For a window of 960x600 points with a 1920x1200 drawable and a 1280x720 picture, point (480,
    // 300) becomes pixel (960, 600) and then (640, 360), the centre. Points on the bars are not
    // clamped: y = 585 gives -20.
    return {(px - pr.x) * static_cast<float>(r.x) / pr.width, (py - pr.y) * static_cast<float>(r.y) / pr.height};
}

void Window::Present() {
    auto& s = State();
    if (!s.window) return;
    auto& frame = gl::MainFrame();
    if (frame.fbo) {
        const Rect pr = PresentRect();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Clearing and blitting both obey the scissor box, so one left on from drawing would cut
        // off part of the picture or the bars.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        // Paints the bars, which the blit doesn't touch; after a swap the back buffer's contents
        // are undefined.
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.fbo);
        const GLint x0 = static_cast<GLint>(pr.x), y0 = static_cast<GLint>(pr.y);
        glBlitFramebuffer(0, 0, frame.width, frame.height, x0, y0, x0 + static_cast<GLint>(pr.width),
                          y0 + static_cast<GLint>(pr.height), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        // Binds the window for both reading and drawing, undoing the split binding above.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    SDL_GL_SwapWindow(s.window);
}

std::vector<uint8_t> Window::ReadPixels(int x, int y, int width, int height) {
    auto& frame = gl::MainFrame();
    // Empty until a frame has been drawn, so callers must be ready for no data. Rows start at the
    // bottom, and coordinates are those of the main frame, not the window.
    if (!State().window || !frame.fbo || !render::FrameWasDrawn()) return {};
    return gl::ReadPixels(frame.fbo, x, y, width, height);
}

Color Window::ReadPixel(int x, int y) {
    auto p = ReadPixels(x, y, 1, 1);
    // A failed read gives the clear colour, which can't be told apart from a pixel that really is
    // clear.
    if (p.size() < 4) return Color::Clear();
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

namespace {

// Writes RGBA rows, bottom row first, as an opaque PNG.
bool WritePng(const std::string& path, std::vector<uint8_t> rows, int width, int height) {
    // No rows means that nothing could be read, for example before the first frame; it returns
    // false without a log line.
    if (rows.empty()) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> top(rows.size());
    // The rows come bottom first from the device, while Texture wants them from the top.
    for (int y = 0; y < height; ++y)
        std::memcpy(top.data() + row * static_cast<size_t>(height - 1 - y), rows.data() + row * y, row);
    // The picture is opaque; alpha left by blending would make viewers show it washed out.
    for (size_t i = 3; i < top.size(); i += 4) top[i] = 255;
    // Borrows Texture for its encoder; neither call needs the device.
    auto png = Texture::FromPixels(width, height, top.data())->EncodePng();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Also catches a file that couldn't be opened, since the write above fails on such a stream.
    if (!out) {
        Log::Error("cannot write the screenshot {}", path);
        return false;
    }
    return true;
}

}  // namespace

bool Window::SaveScreenshot(const std::string& path) {
    auto& frame = gl::MainFrame();
    // Measured from the main frame, so the bars and the window's scaling don't appear in the file.
    return WritePng(path, ReadPixels(0, 0, frame.width, frame.height), frame.width, frame.height);
}

bool Window::SaveSuperScreenshot(const std::string& path, int superSize) {
    IVec2 pixels{0};
    // Sets pixels to the size of what it drew, which WritePng needs to split the rows.
    auto rows = render::DrawSuperSized(superSize, pixels);
    return WritePng(path, std::move(rows), pixels.x, pixels.y);
}

namespace gl {

// Compiles both stages and links them, throwing with the driver's log on failure. It needs a
// current context, and the caller owns the returned program.
GLuint BuildProgram(const std::string& vertex, const std::string& fragment) {
    auto compile = [](GLenum kind, const std::string& src) {
        GLuint sh = glCreateShader(kind);
        const char* p = src.c_str();
        glShaderSource(sh, 1, &p, nullptr);
        glCompileShader(sh);
        GLint ok = 0;
        glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetShaderInfoLog(sh, sizeof log, nullptr, log);
            glDeleteShader(sh);
            Fail("shader does not compile: {}", log);
        }
        return sh;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // The linked program no longer needs its shader objects; being still attached, they are merely
    // marked and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(prog, sizeof log, nullptr, log);
        glDeleteProgram(prog);
        Fail("shader does not link: {}", log);
    }
    return prog;
}

// Makes the buffer exactly w by h, and is cheap to call every frame because a matching size
// returns at once. A change of size discards the old picture. The framebuffer is left bound only
// when it was rebuilt, so callers should bind it themselves.
void FrameBuffer::Ensure(int w, int h) {
    if (fbo && w == width && h == height) return;
    Release();
    width = w;
    height = h;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Fail("frame buffer {}x{} is incomplete", w, h);
}

void FrameBuffer::Release() {
    if (HasContext()) {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteTextures(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
    // Cleared without a context too, as the names ended with it. This also makes a second Release
    // harmless and forces the next Ensure to rebuild.
    fbo = color = depth = 0;
    width = height = 0;
}

FrameBuffer& MainFrame() {
    static FrameBuffer f;
    return f;
}

std::vector<uint8_t> ReadPixels(GLuint fbo, int x, int y, int w, int h) {
    // Negative sizes count as 0 and give an empty result before any device call is made.
    std::vector<uint8_t> out(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)) * 4);
    if (out.empty()) return out;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Waits until the device has finished drawing, so frequent calls slow the frame rate.
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return out;
}

}  // namespace gl

}  // namespace zn
