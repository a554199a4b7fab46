/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into rectangles, using the
 * fixture's 1920 x 1080 window, where one canvas unit is one pixel. World corners come out in
 * window pixels, while anchored positions and sizes stay in canvas units. A new window size
 * reaches the canvas through Runtime::Frame or a direct UpdateRoot, so one of them comes before
 * the checks that follow a resize.
 */
#include "UiFixture.h"

using namespace zn;
using test::UiTest;

namespace {
// Corner 0 is the lower left and corner 2 the upper right; two opposite corners fix an unrotated
// rectangle.
void ExpectCorners(const UiRect& r, Vec2 lowerLeft, Vec2 upperRight) {
    Vec3 c[4];
    r.WorldCorners(c);
    EXPECT_TRUE(NearlyEqual(Vec2(c[0]), lowerLeft, 1e-3f)) << c[0].x << "," << c[0].y;
    EXPECT_TRUE(NearlyEqual(Vec2(c[2]), upperRight, 1e-3f)) << c[2].x << "," << c[2].y;
}
}  // namespace

TEST_F(UiTest, AnchorsPivotAndOffsetsFollowTheWindowSize) {
    SceneObject& corner = SceneObject::Create("corner", canvasObject);
    UiRect& c = UiRect::Of(corner);
    // Both anchors on one point make the size delta the plain size. With the pivot there too, the
    // upper right corner is 1920 - 10, 1080 - 20.
    c.SetAnchors(Vec2(1), Vec2(1));
    c.SetPivot(Vec2(1));
    c.SetSizeDelta({200, 100});
    c.SetAnchoredPosition({-10, -20});

    SceneObject& fill = SceneObject::Create("fill", canvasObject);
    UiRect& f = UiRect::Of(fill);
    f.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the offsets are distances from the parent's corners, so the upper
    // ones are negative to go inward.
    f.SetOffsetMin({10, 20});
    f.SetOffsetMax({-30, -40});

    SceneObject& inner = SceneObject::Create("inner", &fill);
    UiRect& i = UiRect::Of(inner);
    i.SetAnchors({0.5f, 0}, {0.5f, 0});
    i.SetPivot({0, 0});
    i.SetSizeDelta({50, 50});

    ExpectCorners(c, {1710, 960}, {1910, 1060});
    ExpectCorners(f, {10, 20}, {1890, 1040});
    EXPECT_TRUE(NearlyEqual(f.Size(), {1880, 1020}));
    // Half of fill's width from its left edge: 10 + 1880 / 2 = 950.
    ExpectCorners(i, {950, 20}, {1000, 70});

    // Half the window: the same layout at half scale, once the next frame sizes the canvas.
    Window::RequestResolution(960, 540, false);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    ExpectCorners(c, {855, 480}, {955, 530});
    ExpectCorners(f, {5, 10}, {945, 520});
    ExpectCorners(i, {475, 10}, {500, 35});
    EXPECT_TRUE(NearlyEqual(c.AnchoredPosition(), {-10, -20}));
}

TEST_F(UiTest, ScaleMatchesWidthHeightOrABlend) {
    Window::RequestResolution(1280, 1024, false);
    const struct {
        // The middle blend is the geometric mean of both ratios, about 0.795, not their average.
        float match, scale;
    } cases[] = {{0, 1280.f / 1920}, {1, 1024.f / 1080}, {0.5f, std::sqrt(1280.f / 1920 * 1024.f / 1080)}};
    for (const auto& [match, scale] : cases) {
        canvas->matchHeight = match;
        canvas->UpdateRoot();
        EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-5f) << match;
        EXPECT_NEAR(UiRect::Of(*canvasObject).Size().x * scale, 1280.f, 1e-2f);
    }
    // Expanding keeps the whole reference canvas in view: a wide window adds room at the sides, a tall one above
    // and below.
    canvas->scaleMode = CanvasScaleMode::Expand;
    const struct {
        int width, height;
        // The smaller ratio wins: 1560 x 720 gives min(0.8125, 0.6667), so the width is 1560 /
        // 0.6667 = 2340 units.
        Vec2 size;
    } windows[] = {{1560, 720, {2340, 1080}}, {1280, 1024, {1920, 1536}}, {1280, 720, {1920, 1080}}};
    for (const auto& [width, height, size] : windows) {
        Window::RequestResolution(width, height, false);
        canvas->UpdateRoot();
        EXPECT_TRUE(NearlyEqual(UiRect::Of(*canvasObject).Size(), size)) << width << "x" << height;
    }
    canvas->scaleMode = CanvasScaleMode::FixedScale;
    canvas->scaleFactor = 2;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.f);
}

TEST_F(UiTest, WritingTheLocalPositionMovesTheAnchoredPosition) {
    SceneObject& o = SceneObject::Create("o", canvasObject);
    UiRect& r = UiRect::Of(o);
    r.SetAnchoredPosition({10, 10});
    o.SetLocalPosition(o.LocalPosition() + Vec3(5, -3, 0));  // as a move tween does
    EXPECT_TRUE(NearlyEqual(r.AnchoredPosition(), {15, 7}));
    // A later resize keeps the moved position.
    Window::RequestResolution(960, 540, false);
    Runtime::Frame();
    // Had the move changed the transform alone, laying out again would put back {10, 10}.
    EXPECT_TRUE(NearlyEqual(r.AnchoredPosition(), {15, 7}));
    EXPECT_TRUE(NearlyEqual(Vec2(o.Position()), Vec2(480 + 7.5f, 270 + 3.5f), 1e-3f));
}

TEST_F(UiTest, OffsetsAndSizeWithCurrentAnchors) {
    SceneObject& o = SceneObject::Create("o", canvasObject);
    UiRect& r = UiRect::Of(o);
    r.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    r.SetSizeDelta({-100, 80});
    // The anchors span half of 1920, so the width is 960 - 100; their heights coincide, so the
    // height is the delta itself.
    EXPECT_TRUE(NearlyEqual(r.Size(), {860, 80}));
    EXPECT_TRUE(NearlyEqual(r.OffsetMin(), {50, -40}));
    EXPECT_TRUE(NearlyEqual(r.OffsetMax(), {-50, 40}));
    r.SetSizeOnAxis(0, 300);
    EXPECT_TRUE(NearlyEqual(r.Size(), {300, 80}));
    // The anchors stay and the delta makes up the difference: 300 - 960 = -660.
    EXPECT_TRUE(NearlyEqual(r.SizeDelta(), {-660, 80}));
}
