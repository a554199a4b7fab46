#pragma once
// Elements that draw: images and text. Each sits on an object with a rectangle and can catch the pointer.
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace zn {

class UiRect;
struct UiDrawState;

class Visual : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("color", &Visual::color_)("catchesPointer", &Visual::catchesPointer);
    }

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool catchesPointer = true;

    // A second colour that controls multiply in, so a button's press tint never overwrites the colour the game set.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    UiRect& Rect() const;

    // A window point on this element: inside its rectangle and, for images, on a pixel that counts.
    virtual bool HitsScreenPoint(Vec2 screen) const;
    // The size it would like in canvas units, for layouts.
    virtual Vec2 PreferredSize() const { return Vec2(0); }
    virtual void Draw(const UiDrawState& state) const = 0;

    void OnCreate() override;

protected:
    Color DrawColor(const UiDrawState& state) const;
    Color color_ = Color::White();
    Color tint_ = Color::White();
};

#define ZN_IMAGE_TYPE(X) X(Simple, 0) X(Sliced, 1) X(Filled, 2)
ZN_ENUM(ImageType, int, ZN_IMAGE_TYPE)
#define ZN_FILL_METHOD(X) X(Horizontal, 0) X(Vertical, 1) X(Radial360, 2)
ZN_ENUM(FillMethod, int, ZN_FILL_METHOD)

class Image : public Visual {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Visual::DescribeFields(f);
        f("sprite", &Image::sprite)("type", &Image::type)("fillMethod", &Image::fillMethod)("fillAmount",
                                                                                            &Image::fillAmount_);
        f("fillOrigin", &Image::fillOrigin)("fillClockwise", &Image::fillClockwise);
        f("preserveAspect", &Image::preserveAspect);
        f("alphaHitThreshold", &Image::alphaHitThreshold);
    }

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A point hits only where the sprite's alpha is at least this; 0 lets the whole rectangle hit.
    float alphaHitThreshold = 0;

    float FillAmount() const;
    void SetFillAmount(float amount);  // clamps to 0..1

    bool HitsScreenPoint(Vec2 screen) const override;
    Vec2 PreferredSize() const override;
    void Draw(const UiDrawState& state) const override;

    // The part of the rectangle (local space) that shows the sprite once aspect is kept.
    zn::Rect DrawnRect() const;

private:
    float fillAmount_ = 1;
};

#define ZN_TEXT_ALIGN(X) \
    X(UpperLeft, 0)      \
    X(UpperCenter, 1)    \
    X(UpperRight, 2)     \
    X(MiddleLeft, 3) X(MiddleCenter, 4) X(MiddleRight, 5) X(LowerLeft, 6) X(LowerCenter, 7) X(LowerRight, 8)
ZN_ENUM(TextAlign, int, ZN_TEXT_ALIGN)
#define ZN_HORIZONTAL_WRAP(X) X(Wrap, 0) X(Overflow, 1)
ZN_ENUM(HorizontalWrap, int, ZN_HORIZONTAL_WRAP)
#define ZN_VERTICAL_WRAP(X) X(Truncate, 0) X(Overflow, 1)
ZN_ENUM(VerticalWrap, int, ZN_VERTICAL_WRAP)

// UTF-8 text with alignment, wrapping and <color=...> tags.
class Text : public Visual {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Visual::DescribeFields(f);
        f("text", &Text::text)("font", &Text::font)("fontSize", &Text::fontSize)("alignment", &Text::alignment);
        f("horizontalOverflow", &Text::horizontalOverflow)("verticalOverflow", &Text::verticalOverflow);
        f("richText", &Text::richText)("bestFit", &Text::bestFit)("minSize", &Text::minSize);
        f("maxSize", &Text::maxSize)("lineSpacing", &Text::lineSpacing);
    }

    std::string text;
    std::string font;  // face name; empty is the default face
    int fontSize = 14;
    TextAlign alignment = TextAlign::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool richText = true;
    bool bestFit = false;  // the largest size from minSize to maxSize that fits the rectangle
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;

    // The size best fit chose, or fontSize.
    int ShownFontSize() const;
    Vec2 PreferredSize() const override;
    float PreferredHeightFor(float width) const;
    void Draw(const UiDrawState& state) const override;

    // Styled for a font of the given pixel size.
    TextStyle Style(int pixelSize) const;
};

}  // namespace zn
