/*
 * Lays out small trees of rectangles with row, column and grid groups and compares where the
 * children land with figures worked out by hand. Child makes elements that ask for sizes through a
 * LayoutElement, while the fixture's Box makes elements with a size of their own. ForceRebuild
 * arranges a tree at once; the last test leaves that to Runtime::Frame. Positions are measured
 * from the parent's lower left, so y grows upward although columns and grids fill from the top.
 */
#include <limits>

#include "UiFixture.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Layout.h"

using namespace zn;
using test::UiTest;

namespace {

// A negative flexible width asks for no share of spare room: in the row test a and c stay at their
// preferred widths.
SceneObject& Child(SceneObject& parent, const char* name, float prefW, float prefH, float flexW = -1) {
    SceneObject& o = SceneObject::Create(name, &parent);
    UiRect::Of(o);
    auto& e = o.AddComponent<LayoutElement>();
    e.preferredWidth = prefW;
    e.preferredHeight = prefH;
    e.flexibleWidth = flexW;
    return o;
}

// Needs a parent, and a UiRect on both objects. Rotation and scale play no part in the result.
Rect LocalIn(const SceneObject& o) {
    // The child's rectangle in its parent's space, from the parent's lower left.
    const UiRect& r = *UiRect::Find(o);
    const UiRect& p = *UiRect::Find(*o.Parent());
    const Rect lr = r.LocalRect(), pr = p.LocalRect();
    const Vec3 pos = o.LocalPosition();
    // The local position runs from pivot to pivot, so both pivots are taken out: a centred
    // 100-wide child at -25 in a centred 400-wide parent gives -25 - 50 + 200 = 125.
    return {pos.x + lr.x - pr.x, pos.y + lr.y - pr.y, lr.width, lr.height};
}

void ExpectRect(const SceneObject& o, Rect want) {
    const Rect got = LocalIn(o);
    EXPECT_NEAR(got.x, want.x, 1e-3f) << o.Name();
    EXPECT_NEAR(got.y, want.y, 1e-3f) << o.Name();
    EXPECT_NEAR(got.width, want.width, 1e-3f) << o.Name();
    EXPECT_NEAR(got.height, want.height, 1e-3f) << o.Name();
}

}  // namespace

TEST_F(UiTest, HorizontalRowSharesSpaceByPreferredAndFlexibleSizes) {
    SceneObject& row = Box("row", {960, 540}, {800, 100}, false);
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    h.padding = {10, 20, 5, 5};
    h.spacing = 10;
    h.childForceExpandWidth = false;
    SceneObject& a = Child(row, "a", 100, 40);
    SceneObject& b = Child(row, "b", 200, 40, 1);
    SceneObject& c = Child(row, "c", 150, 40);
    LayoutRebuilder::ForceRebuild(UiRect::Of(row));

    // 800 - 30 padding - 20 spacing = 750; the preferred 450 leaves 300 for the one flexible child.
    ExpectRect(a, {10, 5, 100, 90});
    // Starts at 10 + 100 + 10 and is 200 + 300 wide. The height is 100 - 5 - 5, not the preferred
    // 40, because height is still force-expanded.
    ExpectRect(b, {120, 5, 500, 90});
    ExpectRect(c, {630, 5, 150, 90});
    const LayoutSizes w = LayoutRebuilder::SizesOf(UiRect::Of(row), 0);
    EXPECT_FLOAT_EQ(w.preferred, 500.f);
    EXPECT_FLOAT_EQ(w.flexible, 1.f);
}

TEST_F(UiTest, ChildrenOfFixedSizeAreAlignedInTheirGroup) {
    SceneObject& row = Box("row", {960, 540}, {400, 100}, false);
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    // Without control of the sizes the group just places its children, so the sizes given to Box
    // survive.
    h.childControlWidth = h.childControlHeight = false;
    h.childForceExpandWidth = h.childForceExpandHeight = false;
    h.childAlignment = LayoutAlignment::MiddleCenter;
    SceneObject& a = Box(row, "a", Vec2(0), {100, 20}, false);
    SceneObject& b = Box(row, "b", Vec2(0), {50, 40}, false);
    LayoutRebuilder::ForceRebuild(UiRect::Of(row));
    // The pair is 150 wide in 400, which leaves 125 on either side; vertically (100 - 20) / 2 =
    // 40.
    ExpectRect(a, {125, 40, 100, 20});
    ExpectRect(b, {225, 30, 50, 40});
}

TEST_F(UiTest, FittedColumnTakesItsChildrenAndWrappedTextHeight) {
    SceneObject& column = Box("column", {960, 540}, {300, 10}, false);
    UiRect::Of(column).SetPivot({0.5f, 1});
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.padding = {0, 0, 10, 10};
    v.spacing = 4;
    v.childForceExpandHeight = false;
    // Height alone is fitted. The width stays 300, and the wrapping of the text depends on it.
    column.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    SceneObject& title = Child(column, "title", -1, 50);
    SceneObject& body = SceneObject::Create("body", &column);
    auto& text = body.AddComponent<Text>();
    text.fontSize = 20;
    for (int i = 0; i < 30; ++i) text.text += "word ";
    LayoutRebuilder::ForceRebuild(UiRect::Of(column));

    // The text wraps at the column's width, which the column gave it first.
    const float textHeight = Draw2D::MeasureText(300, text.text, text.Style(20)).y;
    // Infinite width gives the unwrapped height. Without this check the test could pass with text
    // too short to wrap.
    EXPECT_GT(textHeight, Draw2D::MeasureText(std::numeric_limits<float>::infinity(), text.text, text.Style(20)).y);
    EXPECT_NEAR(UiRect::Of(column).Size().y, 10 + 50 + 4 + textHeight + 10, 1e-3f);
    const float top = UiRect::Of(column).Size().y;
    ExpectRect(title, {0, top - 60, 300, 50});
    ExpectRect(body, {0, top - 64 - textHeight, 300, textHeight});
}

TEST_F(UiTest, GridFillsRowsOfFixedColumnCount) {
    SceneObject& grid = Box("grid", {960, 540}, {1000, 1000}, false);
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    g.padding = {20, 0, 30, 0};
    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 3;
    std::vector<SceneObject*> cells;
    // The size of 10 is replaced by the group's cellSize.
    for (int i = 0; i < 7; ++i) cells.push_back(&Box(grid, "cell", Vec2(0), Vec2(10), false));
    LayoutRebuilder::ForceRebuild(UiRect::Of(grid));
    // Rows from the top: y of a row's lower edge is 1000 - 30 - 55 * row - 50.
    const struct {
        int index;
        float x, y;
    } cases[] = {{0, 20, 920}, {2, 240, 920}, {3, 20, 865}, {6, 20, 810}};
    for (const auto& [index, x, y] : cases) ExpectRect(*cells[static_cast<size_t>(index)], {x, y, 100, 50});
    // Seven cells in three columns make three rows; the last row has no spacing after it, hence
    // the - 5.
    EXPECT_FLOAT_EQ(LayoutRebuilder::SizesOf(UiRect::Of(grid), 1).preferred, 30 + 3 * 55 - 5);
    EXPECT_FLOAT_EQ(LayoutRebuilder::SizesOf(UiRect::Of(grid), 0).preferred, 20 + 3 * 110 - 10);
}

TEST_F(UiTest, LayoutsFollowChangesByTheNextFrame) {
    SceneObject& column = Box("column", {960, 540}, {300, 500}, false);
    auto& v = column.AddComponent<VerticalLayoutGroup>();
    v.childForceExpandHeight = false;
    SceneObject& a = Child(column, "a", -1, 100);
    Child(column, "b", -1, 100);
    Runtime::Frame();
    ExpectRect(a, {0, 400, 300, 100});
    a.SetActive(false);  // the rest closes up
    SceneObject& c = Child(column, "c", -1, 70);
    Runtime::Frame();
    // The inactive a takes no room: b fills 500 to 400, so c's lower edge is 400 - 70 = 330.
    ExpectRect(c, {0, 330, 300, 70});
}
