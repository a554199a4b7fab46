#pragma once
// Screen-space drawing for the interface toolkit: batched textured quads and text, clipped to rectangles.
// Coordinates are window pixels with the origin at the bottom left. Calls made outside a frame's interface pass
// are dropped; without a window nothing is drawn but text still measures.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zn {

class Texture;

// A font face at one pixel size, rendered through a glyph atlas. The system's CJK font serves Latin, Chinese,
// Japanese and Korean text.
class Font {
public:
    // The default face; pixel sizes are rounded to whole pixels so text stays sharp at any window size.
    static std::shared_ptr<Font> Get(int pixelSize, std::string_view face = {});
    virtual ~Font() = default;
    virtual int PixelSize() const = 0;
    virtual float LineHeight() const = 0;
    virtual float Ascent() const = 0;
    // Width in pixels of one line of UTF-8 text.
    virtual float Measure(std::string_view utf8) const = 0;
};

struct TextStyle {
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    std::shared_ptr<Font> font;
    Color color = Color::White();
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;
    bool richText = true;  // <color=#rrggbb>..</color> tags
    float lineSpacing = 1.f;
};

class Draw2D {
public:
    // A quad; uv in 0..1 of the texture with v up; null texture draws a plain colour.
    static void Quad(const Rect& screen, const Texture* texture, Rect uv, Color color);
    // Nine-sliced quad: borders in texture pixels, scaled by `borderScale` on screen.
    static void Sliced(const Rect& screen, const Texture* texture, Rect uv, Vec4 border, float borderScale,
                       Color color);
    // A quad turned about its centre (degrees, counter-clockwise).
    static void RotatedQuad(const Rect& screen, float degrees, const Texture* texture, Rect uv, Color color);
    // A radial or linear fill of an image: `amount` 0..1.
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    static void Filled(const Rect& screen, const Texture* texture, Rect uv, Color color, FillMethod method,
                       float amount, int origin, bool clockwise);
    // Text laid out inside `box`; answers the size it took.
    static Vec2 Text(const Rect& box, std::string_view utf8, const TextStyle& style);
    // Layout without drawing (headless too).
    static Vec2 MeasureText(float maxWidth, std::string_view utf8, const TextStyle& style);

    // Clipping: rectangles nest by intersection.
    static void PushClip(const Rect& screen);
    static void PopClip();

    // Sends what is drawn after it into an off-screen picture (a render target), the window's pixels stretched
    // over the picture; null returns to the window. Outside the interface pass it does nothing.
    static void DrawInto(Texture* target);
};

}  // namespace zn
