// What the interface toolkit puts on screen, read back from a hidden window on the off-screen driver.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "support/GraphicsTestEnvironment.h"
#include "support/LogWatch.h"
#include "support/TestWindow.h"

using namespace zn;

namespace {

bool Near(Color got, Color want, float eps = 0.03f) {
    return std::abs(got.r - want.r) <= eps && std::abs(got.g - want.g) <= eps && std::abs(got.b - want.b) <= eps;
}

// A 128 x 128 window over a black background, with a canvas whose units are window pixels.
class UiPixels : public ::testing::Test {
protected:
    static constexpr int kSize = 128;
    void SetUp() override {
        ASSERT_TRUE(test::OpenTestWindow(kSize, kSize));
        auto& cam = SceneObject::Create("Camera");
        cam.SetPosition({0, 0, -5});
        auto& c = cam.AddComponent<Camera>();
        c.orthographic = true;
        c.clearMode = CameraClear::SolidColor;
        c.background = Color::Black();
        canvasObject = &SceneObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvas->scaleMode = CanvasScaleMode::FixedScale;
        canvas->scaleFactor = 1;
    }
    void TearDown() override {
        Window::Close();
        EXPECT_TRUE(log.Unexpected().empty()) << log.Unexpected().front();
    }

    // An element by its lower-left corner and size in window pixels.
    static SceneObject& Box(SceneObject& parent, const char* name, Vec2 corner, Vec2 size) {
        SceneObject& o = SceneObject::Create(name, &parent);
        UiRect& r = UiRect::Of(o);
        r.SetAnchors(Vec2(0), Vec2(0));
        r.SetPivot(Vec2(0));
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(corner);
        return o;
    }
    SceneObject& Box(const char* name, Vec2 corner, Vec2 size) { return Box(*canvasObject, name, corner, size); }

    static void DrawFrame() { Runtime::Frame(1.0 / 60.0, true); }
    static Color Pixel(int x, int y) { return Window::ReadPixel(x, y); }

    // Pixels of a window region brighter than a faint threshold.
    static int LitPixels(int x, int y, int w, int h) {
        const auto px = Window::ReadPixels(x, y, w, h);
        int lit = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            if (px[i] > 40 || px[i + 1] > 40 || px[i + 2] > 40) ++lit;
        return lit;
    }

    test::LogWatch log;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiPixels, HalfFilledImageColoursHalfItsRectangleAndFillClampsAtFull) {
    auto& image = Box("Bar", {20, 20}, {80, 40}).AddComponent<Image>();
    image.SetColor({1, 0, 0, 1});
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = 0;
    image.SetFillAmount(0.5f);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(30, 40), {1, 0, 0}));
    EXPECT_TRUE(Near(Pixel(55, 40), {1, 0, 0}));
    EXPECT_TRUE(Near(Pixel(65, 40), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(95, 40), {0, 0, 0}));
    // Exactly half the rectangle's pixels are coloured.
    EXPECT_NEAR(LitPixels(20, 20, 80, 40), 40 * 40, 80);

    image.SetFillAmount(3);
    EXPECT_EQ(image.FillAmount(), 1);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(95, 40), {1, 0, 0}));
    EXPECT_NEAR(LitPixels(20, 20, 80, 40), 80 * 40, 80);

    image.SetFillAmount(-1);
    EXPECT_EQ(image.FillAmount(), 0);
    DrawFrame();
    EXPECT_EQ(LitPixels(0, 0, kSize, kSize), 0);
}

TEST_F(UiPixels, SlicedImageKeepsItsBordersThinWhenStretched) {
    // An 8 x 8 picture: a red frame two pixels wide around a green middle.
    std::vector<uint8_t> px(8 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool frame = x < 2 || y < 2 || x >= 6 || y >= 6;
            uint8_t* p = &px[(y * 8 + x) * 4];
            p[0] = frame ? 255 : 0;
            p[1] = frame ? 0 : 255;
            p[2] = 0;
        }
    auto tex = Texture::FromPixels(8, 8, px.data());
    tex->SetFilter(Texture::Filter::Nearest);
    auto sprite = Sprite::Whole(tex);
    sprite->border = Vec4(2);

    auto& image = Box("Panel", {24, 24}, {80, 80}).AddComponent<Image>();
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(25, 25), {1, 0, 0}));  // a corner
    EXPECT_TRUE(Near(Pixel(25, 64), {1, 0, 0}));  // the left edge
    EXPECT_TRUE(Near(Pixel(34, 64), {0, 1, 0}));  // ten pixels in: the middle already
    EXPECT_TRUE(Near(Pixel(64, 34), {0, 1, 0}));
    EXPECT_TRUE(Near(Pixel(64, 64), {0, 1, 0}));

    // Drawn simply, the same picture stretches its frame to twenty pixels.
    image.type = ImageType::Simple;
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(34, 64), {1, 0, 0}));
}

TEST_F(UiPixels, ScrollViewShowsItsContentOnlyInsideTheView) {
    SceneObject& view = Box("View", {32, 32}, {40, 40});
    view.AddComponent<ClipArea>();
    auto& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = Box(view, "Content", {-20, -20}, {100, 100});
    content.AddComponent<Image>().SetColor({0, 0, 1, 1});
    scroll.content = &UiRect::Of(content);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(34, 34), {0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(70, 70), {0, 0, 1}));
    // Inside the content's rectangle but outside the view: the background.
    EXPECT_TRUE(Near(Pixel(20, 50), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(50, 80), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(90, 90), {0, 0, 0}));
    EXPECT_EQ(LitPixels(0, 0, kSize, kSize), 40 * 40);
}

TEST_F(UiPixels, TextInEachScriptPutsGlyphsOnScreen) {
    auto& text = Box("Label", {4, 44}, {120, 40}).AddComponent<Text>();
    text.fontSize = 24;
    text.alignment = TextAlign::MiddleCenter;
    text.text = "";
    DrawFrame();
    EXPECT_EQ(LitPixels(0, 0, kSize, kSize), 0);
    struct Case {
        const char* script;
        const char* text;
    };
    for (const Case& c : {Case{"Latin", "Hello"}, Case{"Japanese", "こんにちは"}, Case{"Chinese", "你好世界"},
                          Case{"Korean", "안녕하세요"}}) {
        text.text = c.text;
        DrawFrame();
        const int inBox = LitPixels(4, 44, 120, 40);
        EXPECT_GT(inBox, 40) << c.script;
        EXPECT_EQ(LitPixels(0, 0, kSize, kSize), inBox) << c.script << " drew outside its box";
    }
}

// A text under a parent at half its size is drawn at half its size, on one line as at full size, like its box.
TEST_F(UiPixels, TextUnderAHalfSizeParentShrinksWithItsBox) {
    SceneObject& half = Box("Half", {0, 0}, {kSize, kSize});
    auto& full = Box("Full", {4, 84}, {120, 40}).AddComponent<Text>();
    auto& small = Box(half, "Small", {8, 88}, {120, 40}).AddComponent<Text>();
    for (Text* t : {&full, &small}) {
        t->fontSize = 24;
        t->alignment = TextAlign::MiddleCenter;
        t->text = "WWW";
    }
    small.Owner().SetActive(false);
    DrawFrame();
    const int whole = LitPixels(0, 0, kSize, kSize);
    ASSERT_GT(whole, 60);
    full.Owner().SetActive(false);
    small.Owner().SetActive(true);
    half.SetLocalScale(Vec3(0.5f, 0.5f, 1));
    DrawFrame();
    const int shrunk = LitPixels(0, 0, kSize, kSize);
    EXPECT_GT(shrunk, whole / 8);
    EXPECT_LT(shrunk, whole / 2);
    // Half-size glyphs sit on one line in the middle of the half-size box, clear of its top and bottom rows; at
    // full size they would fill it and be cut off.
    EXPECT_EQ(LitPixels(4, 44, 60, 3), 0) << "the box's bottom rows";
    EXPECT_EQ(LitPixels(4, 61, 60, 3), 0) << "the box's top rows";
    EXPECT_EQ(LitPixels(4, 44, 60, 20), shrunk) << "and stay inside it";
}
