// Weak definitions of the drawing layer's entry points that the interface uses, for programs linked without that
// layer (the interface's own tests). They keep the same contracts headless: text measures with a fixed advance of
// half the pixel size per character, nothing is drawn, and the window size is the requested one. Any program that
// links the drawing layer gets its definitions instead.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/Utf8.h"

#define ZN_WEAK __attribute__((weak))

namespace zn {
namespace {

// Width depends only on the character count: five characters at 20 pixels measure 50.
class FixedFont : public Font {
public:
    explicit FixedFont(int px) : px_(px) {}
    int PixelSize() const override { return px_; }
    float LineHeight() const override { return static_cast<float>(px_); }
    float Ascent() const override { return static_cast<float>(px_) * 0.8f; }
    float Measure(std::string_view s) const override {
        return static_cast<float>(utf8::Length(s)) * static_cast<float>(px_) * 0.5f;
    }

private:
    int px_;
};

// Removes colour tags from rich text, since they take up no width: "<color=red>Hi</color>" becomes
// "Hi". A tag without a closing bracket stays as ordinary text.
std::string Plain(std::string_view s, bool rich) {
    if (!rich) return std::string(s);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 7, "<color=") == 0 || s.compare(i, 8, "</color>") == 0) {
            const size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                // Lands on the bracket itself; the loop's own increment then steps past it.
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// A local static is set up on first use, so callers do not depend on the order in which globals
// are initialised.
IVec2& WindowSize() {
    static IVec2 size{1280, 720};
    return size;
}

}  // namespace

// Sizes below 1 are raised to 1, which keeps the advance and line height above zero.
ZN_WEAK std::shared_ptr<Font> Font::Get(int pixelSize, std::string_view) {
    return std::make_shared<FixedFont>(std::max(1, pixelSize));
}

// Wraps between any two characters, not at words. At 20 pixels the advance is 10, so "abcde" in a
// width of 35 breaks after "abc": the widest line is 30 and the height is two lines.
ZN_WEAK Vec2 Draw2D::MeasureText(float maxWidth, std::string_view utf8, const TextStyle& style) {
    const int px = style.font ? style.font->PixelSize() : 14;
    const float advance = static_cast<float>(px) * 0.5f;
    const std::string text = Plain(utf8, style.richText);
    float widest = 0, line = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        // Decode moves the index forward, which is why the loop has no increment.
        const char32_t c = utf8::Decode(text, i);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        // The first character of a line is placed even when it is wider than the limit, so no
        // empty lines arise. The small tolerance keeps rounding from wrapping text that fits
        // exactly.
        if (style.wrap && line > 0 && line + advance > maxWidth + 1e-3f) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += advance;
    }
    // The last line has no break after it to record its width. Empty text measures zero wide and
    // one line high.
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * static_cast<float>(px) * style.lineSpacing};
}

ZN_WEAK Vec2 Draw2D::Text(const Rect& box, std::string_view utf8, const TextStyle& style) {
    return MeasureText(style.wrap ? box.width : std::numeric_limits<float>::infinity(), utf8, style);
}
ZN_WEAK void Draw2D::Quad(const Rect&, const Texture*, Rect, Color) {}
ZN_WEAK void Draw2D::Sliced(const Rect&, const Texture*, Rect, Vec4, float, Color) {}
ZN_WEAK void Draw2D::RotatedQuad(const Rect&, float, const Texture*, Rect, Color) {}
ZN_WEAK void Draw2D::Filled(const Rect&, const Texture*, Rect, Color, FillMethod, float, int, bool) {}
ZN_WEAK void Draw2D::PushClip(const Rect&) {}
ZN_WEAK void Draw2D::PopClip() {}

ZN_WEAK IVec2 Window::Size() { return WindowSize(); }
ZN_WEAK void Window::OnResized(int width, int height) { WindowSize() = {width, height}; }
ZN_WEAK void Window::RequestResolution(int width, int height, bool) { WindowSize() = {width, height}; }
ZN_WEAK bool Window::IsOpen() { return false; }

// The caller's buffer must hold four bytes per pixel; they are copied. Both sides are widened
// before multiplying, so the product is not computed in int.
ZN_WEAK std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->name_ = std::move(name);
    t->pixels_.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return t;
}
// Without the drawing layer no picture decodes: null and one log line, as for bytes that do not decode.
ZN_WEAK std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>&, std::string name) {
    Log::Error("cannot decode the picture \"{}\": this program has no drawing layer", name);
    return nullptr;
}
ZN_WEAK Texture::~Texture() = default;
// Coordinates outside the picture read the nearest edge pixel, so the texture must have at least
// one. With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
ZN_WEAK Color Texture::PixelAt(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

ZN_WEAK std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size is read before the pointer is moved away below. The texture must not be null.
    s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->texture = std::move(texture);
    return s;
}

}  // namespace zn
