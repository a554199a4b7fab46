#pragma once
// Private to the drawing module: the lists of things to draw and the hooks between window and renderer.
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace zn {

class Camera;
class Renderer;
class MeshRenderer;
class Texture;

namespace render {

// Enabled components register themselves here so that drawing never searches the scene.
template <class T>
struct Registry {
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
    static void Add(T* t) {
        auto& l = List();
        if (std::find(l.begin(), l.end(), t) == l.end()) l.push_back(t);
    }
    static void Remove(T* t) {
        auto& l = List();
        l.erase(std::remove(l.begin(), l.end(), t), l.end());
    }
};

void DeviceOpened();
void DeviceClosing();
bool FrameWasDrawn();

// Glyph quads of laid-out text, shared by the interface text and world labels.
struct GlyphQuad {
    Rect screen;  // pixels, origin bottom left of the layout, y up
    Rect uv;
    Color color;
};

}  // namespace render
}  // namespace zn

#include <memory>
#include <string_view>

namespace zn {
class Font;
class TextLabel;
struct TextStyle;
namespace render {
// The font a world label is drawn with: its fontSize in pixels, or the font's own size when that is 0 or less.
std::shared_ptr<Font> LabelFont(const TextLabel& label);
// Lays text out in a box of `maxWidth` (0: no wrapping) with the origin at the box's top left and y down; fills
// quads when given. Answers the size taken.
Vec2 LayoutText(Font& font, float maxWidth, float boxHeight, std::string_view utf8, const TextStyle& style,
                std::vector<GlyphQuad>* quads);
const Texture* FontAtlas(Font& font);
// The interface pass: Draw2D calls are kept between these two only. `pixels` is the frame's size when it is drawn
// larger than the window's space (a super-sized screenshot).
void Begin2D(IVec2 size, IVec2 pixels);
inline void Begin2D(IVec2 size) { Begin2D(size, size); }
// Draws the frame again at `scale` times the render size into a picture of its own and gives its RGBA rows,
// bottom row first; empty without a window.
std::vector<uint8_t> DrawSuperSized(int scale, IVec2& pixels);
void End2D();
}  // namespace render
}  // namespace zn
