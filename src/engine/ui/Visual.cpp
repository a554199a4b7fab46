/*
 * Draws images and text on canvas rectangles, measures them for layouts and tests whether a window
 * point hits them. Each Draw mixes the element's colour, tint and the state's alpha, returns early
 * when nothing would show, then passes a screen rectangle to Draw2D. Image shares one
 * aspect-fitted rectangle between drawing and its alpha hit test. Text builds its style in one
 * place for both measuring and drawing, so the two follow the same wrapping and spacing.
 */
#include "engine/ui/Visual.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Check.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPrivate.h"
#include "engine/ui/UiRect.h"

namespace zn {

// ---- Visual ----

void Visual::OnCreate() { UiRect::Of(Owner()); }

UiRect& Visual::Rect() const { return Deref(UiRect::Find(Owner()), "rectangle"); }

bool Visual::HitsScreenPoint(Vec2 screen) const { return Rect().ContainsScreenPoint(screen); }

Color Visual::DrawColor(const UiDrawState& state) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * state.alpha};
}

namespace {

// A turn or a negative scale can make any corner the outermost, so all four are mapped and their
// upright bounds returned. A square of side 100 turned by 45 degrees gives a box about 141 wide.
Rect ToScreen(const SceneObject& o, const zn::Rect& local) {
    const Vec3 a = o.TransformPoint({local.x, local.y, 0});
    const Vec3 b = o.TransformPoint({local.x + local.width, local.y + local.height, 0});
    const Vec3 c = o.TransformPoint({local.x, local.y + local.height, 0});
    const Vec3 d = o.TransformPoint({local.x + local.width, local.y, 0});
    const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect SpriteUv(const Sprite* s) {
    // Without a usable texture size the full 0..1 range is returned, which also keeps the
    // divisions below from dividing by zero.
    if (!s || !s->texture || s->texture->Width() <= 0 || s->texture->Height() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(s->texture->Width()), h = static_cast<float>(s->texture->Height());
    return {s->rect.x / w, s->rect.y / h, s->rect.width / w, s->rect.height / h};
}

}  // namespace

// ---- Image ----

float Image::FillAmount() const { return std::isnan(fillAmount_) ? 0.f : std::clamp(fillAmount_, 0.f, 1.f); }
// Comparisons with NaN are false, so clamp alone would not bring it into range. FillAmount checks
// again because DescribeFields exposes fillAmount_ directly, past this setter.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

Vec2 Image::PreferredSize() const {
    if (!sprite) return Vec2(0);
    // Sprites are cut at 100 pixels a unit for the reference canvas.
    const float k = sprite->pixelsPerUnit > 0 ? 100.f / sprite->pixelsPerUnit : 1.f;
    // A sprite 200 pixels wide at 50 pixels a unit has k = 2 and asks for 400 canvas units.
    return Vec2(sprite->rect.width, sprite->rect.height) * k;
}

zn::Rect Image::DrawnRect() const {
    const zn::Rect r = Rect().LocalRect();
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || type != ImageType::Simple)
        return r;
    const float aspect = sprite->rect.width / sprite->rect.height;
    zn::Rect out = r;
    // The spare space is shared out by the pivot. A 2:1 sprite in a 300 by 100 rectangle is drawn
    // 200 wide, and a pivot x of 0.5 moves it 50 to the right. The max keeps a flat rectangle from
    // dividing by zero.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        out.width = r.height * aspect;
        out.x += (r.width - out.width) * Rect().Pivot().x;
    } else {
        out.height = r.width / aspect;
        out.y += (r.height - out.height) * Rect().Pivot().y;
    }
    return out;
}

bool Image::HitsScreenPoint(Vec2 screen) const {
    if (!Visual::HitsScreenPoint(screen)) return false;
    if (alphaHitThreshold <= 0 || !sprite || !sprite->texture) return true;
    Vec2 local;
    if (!Rect().ScreenToLocal(screen, local)) return false;
    const zn::Rect d = DrawnRect();
    if (d.width <= 0 || d.height <= 0) return false;
    const float u = (local.x - d.x) / d.width, v = (local.y - d.y) / d.height;
    // The point can lie in the rectangle yet in the empty margin that keeping the aspect leaves;
    // that is a miss.
    if (u < 0 || v < 0 || u > 1 || v > 1) return false;
    const Texture& tex = *sprite->texture;
    const int w = tex.Width(), h = tex.Height();
    const auto& px = tex.Pixels();
    // Without four bytes for each pixel there is no alpha to read, so the rectangle test alone
    // decides.
    if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return true;
    // At u = 1 the floor can land one past the last column, 64 in a texture 64 wide, so it is
    // clamped to 63.
    const int x = std::clamp(static_cast<int>(std::floor(sprite->rect.x + u * sprite->rect.width)), 0, w - 1);
    const int yUp = std::clamp(static_cast<int>(std::floor(sprite->rect.y + v * sprite->rect.height)), 0, h - 1);
    const int row = h - 1 - yUp;  // pixel rows run from the top
    const float alpha =
        px[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] / 255.f;
    return alpha >= alphaHitThreshold;
}

void Image::Draw(const UiDrawState& state) const {
    const Color c = DrawColor(state);
    // Only drawing stops here: the hit test does not look at the colour, so an invisible image can
    // still be hit.
    if (c.a <= 0) return;
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    const zn::Rect uv = SpriteUv(sprite.get());
    const SceneObject& o = Owner();
    const zn::Rect local = DrawnRect();
    switch (type) {
        case ImageType::Sliced:
            if (sprite && sprite->border != Vec4(0)) {
                // The border takes the same 100-per-unit factor as PreferredSize, so corners keep
                // in step with the sprite's preferred size.
                const float ppu = sprite->pixelsPerUnit > 0 ? 100.f / sprite->pixelsPerUnit : 1.f;
                Draw2D::Sliced(ToScreen(o, local), tex, uv, sprite->border, state.scale * ppu, c);
                return;
            }
            break;
        case ImageType::Filled:
            if (FillAmount() <= 0) return;
            Draw2D::Filled(ToScreen(o, local), tex, uv, c,
                           static_cast<Draw2D::FillMethod>(fillMethod == FillMethod::Horizontal ? 0
                                                           : fillMethod == FillMethod::Vertical ? 1
                                                                                                : 2),
                           FillAmount(), fillOrigin, fillClockwise);
            return;
        default:
            break;
    }
    // A turned element keeps its shape; only its turn about the depth axis shows.
    const Vec3 right = o.TransformDirection({1, 0, 0});
    const float degrees = std::atan2(right.y, right.x) * kRad2Deg;
    if (std::fabs(degrees) > 0.01f) {
        // ToScreen would return the larger bounds of the turned shape, so the unturned size is
        // rebuilt from the scale around the mapped centre and Draw2D applies the turn.
        const Vec3 s = o.LossyScale();
        const Vec3 centre = o.TransformPoint({local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0});
        const float w = local.width * std::fabs(s.x), h = local.height * std::fabs(s.y);
        Draw2D::RotatedQuad({centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, degrees, tex, uv, c);
    } else {
        Draw2D::Quad(ToScreen(o, local), tex, uv, c);
    }
}

// ---- Text ----

TextStyle Text::Style(int pixelSize) const {
    TextStyle st;
    // A strongly shrunk text can round to size 0, so 1 is the floor.
    st.font = Font::Get(std::max(1, pixelSize), font);
    st.color = color_;
    // The alignment values run row by row, and this split depends on that order: MiddleRight is 5,
    // so 5 % 3 = 2 is right and 5 / 3 = 1 is middle.
    const int a = static_cast<int>(alignment);
    st.align = static_cast<TextStyle::Align>(a % 3);
    st.valign = static_cast<TextStyle::VAlign>(a / 3);
    st.wrap = horizontalOverflow == HorizontalWrap::Wrap;
    st.richText = richText;
    st.lineSpacing = lineSpacing;
    return st;
}

Vec2 Text::PreferredSize() const {
    // With no width limit nothing wraps, so this is the natural size at fontSize, whatever best
    // fit would choose.
    return Draw2D::MeasureText(std::numeric_limits<float>::infinity(), text, Style(fontSize));
}

float Text::PreferredHeightFor(float width) const {
    const bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
    return Draw2D::MeasureText(wrap ? width : std::numeric_limits<float>::infinity(), text, Style(fontSize)).y;
}

int Text::ShownFontSize() const {
    if (!bestFit) return fontSize;
    const Vec2 box = Rect().Size();
    const bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
    // Half a unit of slack is allowed in each measured direction. Wrapped text is tested by height
    // alone, since its width is already held to the box.
    auto fits = [&](int size) {
        const Vec2 m = Draw2D::MeasureText(wrap ? box.x : std::numeric_limits<float>::infinity(), text, Style(size));
        return m.y <= box.y + 0.5f && (wrap || m.x <= box.x + 0.5f);
    };
    int lo = std::min(minSize, maxSize), hi = std::max(minSize, maxSize);
    // The smallest size is returned even if it overflows. Past this line lo is a size known to
    // fit, and the search keeps it so.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // The middle rounds up so that the range always shrinks: with lo 10 and hi 11, rounding
        // down would test 10 again and never end.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void Text::Draw(const UiDrawState& state) const {
    const Color c = DrawColor(state);
    if (c.a <= 0 || text.empty()) return;
    const zn::Rect box = Rect().ScreenRect();
    // A text under a scaled parent (a panel growing in, a clock shown at half size) shrinks with its box, so that
    // it wraps and clips as it does at full size.
    const float height = Rect().Size().y * state.scale;
    // A rectangle 100 units high at state scale 2 should cover 200 pixels. If it covers 100, the
    // scale becomes 2 * 100 / 200 = 1 and size 14 is drawn at 14 pixels.
    const float scale = height > 0 && box.height > 0 ? state.scale * box.height / height : state.scale;
    TextStyle st = Style(static_cast<int>(std::lround(static_cast<float>(ShownFontSize()) * scale)));
    st.color = c;
    // Truncating cuts lines off below the box; sideways the text keeps to its own horizontal rule.
    const bool clip = verticalOverflow == VerticalWrap::Truncate;
    // Push and pop hang on the same flag and must stay paired, or the clip would outlive this
    // text.
    if (clip) Draw2D::PushClip({box.x - 1e6f, box.y, box.width + 2e6f, box.height});
    Draw2D::Text(box, text, st);
    if (clip) Draw2D::PopClip();
}

}  // namespace zn
