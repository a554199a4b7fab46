#pragma once
// Private to the drawing module: the OpenGL ES 3 entry points and small helpers over them.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zn {

class Texture;

namespace gl {

// Grows every time a context is made, so that device handles of an older context are never reused.
uint32_t ContextGeneration();
bool HasContext();

// Compiles and links; throws with the driver's log on failure.
GLuint BuildProgram(const std::string& vertex, const std::string& fragment);

// The frame's picture lives in an off-screen buffer of the render size; Present scales it to the window.
struct FrameBuffer {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    void Ensure(int w, int h);  // (re)creates at this size; colour is a texture
    void Release();
};
FrameBuffer& MainFrame();

// Reads RGBA rows, bottom row first, from the framebuffer that is bound for reading.
std::vector<uint8_t> ReadPixels(GLuint fbo, int x, int y, int w, int h);

}  // namespace gl

// Device side of Texture: uploads, render targets.
struct TextureDevice {
    static GLuint Handle(const Texture& t);
    static GLuint Framebuffer(Texture& t);  // render targets only; creates on first use
    static bool IsRenderTarget(const Texture& t);
};

}  // namespace zn
