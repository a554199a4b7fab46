/*
 * Checks how interface elements clamp their settings, pass group settings down the tree, decide
 * whether a point hits a picture, and measure text. Elements are placed by centre and size, and
 * hits are asked for directly with UiEvents::RaycastTop, without any pointer input. The hit tests
 * depend on where the picture is drawn inside its rectangle, so their points are chosen from that
 * geometry.
 */
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/ui/Events.h"

using namespace zn;
using test::UiTest;

TEST_F(UiTest, FillAmountClampsToZeroOne) {
    Image& image = *Box("bar", {100, 100}, {100, 10}).GetComponent<Image>();
    // Not-a-number needs its own row: comparisons with it are false, so a plain range check can
    // let it through. It has to read back as 0.
    const struct {
        float set, read;
    } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {2.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [set, read] : cases) {
        image.SetFillAmount(set);
        EXPECT_EQ(image.FillAmount(), read) << set;
    }
}

TEST_F(UiTest, GroupAlphaClampsAndMultipliesDownTheTree) {
    SceneObject& panel = Box("panel", {500, 500}, {400, 400});
    SceneObject& item = Box(panel, "item", {200, 200}, {100, 100});
    auto& outer = panel.AddComponent<CanvasGroup>();
    auto& inner = item.AddComponent<CanvasGroup>();
    // The order matters: the last row leaves the outer alpha at 0.5, which the product 0.5 * 0.5 =
    // 0.25 below relies on.
    const struct { float set, read; } cases[] = {{1.5f, 1}, {-0.2f, 0}, {0.5f, 0.5f}};
    for (const auto& [set, read] : cases) {
        outer.SetAlpha(set);
        EXPECT_EQ(outer.Alpha(), read);
    }
    inner.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(item), 0.25f);
    inner.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(item), 0.5f);

    // Interactable and blocking pass down to everything below.
    inner.ignoreParentGroups = false;
    outer.interactable = false;
    EXPECT_FALSE(CanvasGroup::InteractableAt(item));
    outer.blocksRaycasts = false;
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), nullptr);
}

TEST_F(UiTest, AlphaHitThresholdReadsTheSpritePixels) {
    // Two pixels: the left one solid, the right one faint.
    const uint8_t rgba[] = {255, 255, 255, 255, 255, 255, 255, 40};
    auto sprite = Sprite::Whole(Texture::FromPixels(2, 1, rgba, "two"));
    SceneObject& button = Box("button", {500, 500}, {200, 100});
    Image& image = *button.GetComponent<Image>();
    image.sprite = sprite;
    // The right pixel's alpha is 40 / 255, about 0.16, so it passes a threshold of 0.1 but not
    // 0.3. The solid pixel still hits at exactly 1, and 0 lets both through.
    const struct {
        float threshold;
        bool left, right;
    } cases[] = {{0, true, true}, {0.3f, true, false}, {0.1f, true, true}, {1.f, true, false}};
    for (const auto& [threshold, left, right] : cases) {
        image.alphaHitThreshold = threshold;
        EXPECT_EQ(UiEvents::RaycastTop({450, 500}) == &button, left) << threshold;
        EXPECT_EQ(UiEvents::RaycastTop({550, 500}) == &button, right) << threshold;
    }
    // A point outside the rectangle never hits, whatever the pixels.
    EXPECT_EQ(UiEvents::RaycastTop({650, 500}), nullptr);
}

TEST_F(UiTest, AlphaHitThresholdFollowsTheAspectKeptPicture) {
    const uint8_t rgba[] = {255, 0, 0, 255};
    SceneObject& icon = Box("icon", {500, 500}, {300, 100});
    Image& image = *icon.GetComponent<Image>();
    image.sprite = Sprite::Whole(Texture::FromPixels(1, 1, rgba));
    image.preserveAspect = true;
    image.alphaHitThreshold = 0.5f;
    // The square picture shows in the middle 100 x 100 of the rectangle.
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &icon);
    // This point is inside the rectangle, which spans x 350 to 650, but left of the picture, which
    // spans 450 to 550.
    EXPECT_EQ(UiEvents::RaycastTop({400, 500}), nullptr);
}

TEST_F(UiTest, TextPrefersItsMeasuredSizeAndBestFitShrinks) {
    SceneObject& label = SceneObject::Create("label", canvasObject);
    UiRect::Of(label).SetSizeDelta({200, 40});
    auto& text = label.AddComponent<Text>();
    text.text = "<color=#ff0000>red</color> words";
    text.fontSize = 30;
    // An infinite width prevents wrapping, so this is the size of the words on one line.
    const Vec2 plain = Draw2D::MeasureText(std::numeric_limits<float>::infinity(), "red words", text.Style(30));
    EXPECT_EQ(text.PreferredSize(), plain);  // tags take no room
    // With rich text off, the tags are measured as ordinary letters and widen the text.
    text.richText = false;
    EXPECT_GT(text.PreferredSize().x, plain.x);

    text.richText = true;
    text.bestFit = true;
    text.minSize = 8;
    text.maxSize = 60;
    // Best fit has to choose the largest size that fits, not just one that does: wrapped at 200
    // wide, the chosen size stays within the height of 40, with half a pixel to spare, and the
    // next size up does not.
    const int chosen = text.ShownFontSize();
    const Vec2 fits = Draw2D::MeasureText(200, text.text, text.Style(chosen));
    EXPECT_LE(fits.y, 40.5f);
    EXPECT_GT(Draw2D::MeasureText(200, text.text, text.Style(chosen + 1)).y, 40.5f);
}
