#pragma once
// Layouts: groups that place their children in a row, a column or a grid from the children's minimum, preferred
// and flexible sizes, fitters that size an element to what it would like, and the rebuild that runs them. Layouts
// rebuild every frame before pointer events and drawing; ForceRebuild runs one at once, for code that reads sizes
// right after changing content.
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace zn {

class UiRect;

// Overrides what an element reports to the layout above it; -1 leaves a value to the element.
class LayoutElement : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("ignoreLayout", &LayoutElement::ignoreLayout)("minWidth", &LayoutElement::minWidth);
        f("minHeight", &LayoutElement::minHeight)("preferredWidth", &LayoutElement::preferredWidth);
        f("preferredHeight", &LayoutElement::preferredHeight)("flexibleWidth", &LayoutElement::flexibleWidth);
        f("flexibleHeight", &LayoutElement::flexibleHeight);
    }
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("left", &Padding::left)("right", &Padding::right)("top", &Padding::top)("bottom", &Padding::bottom);
    }
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

#define ZN_LAYOUT_ALIGNMENT(X) \
    X(UpperLeft, 0)            \
    X(UpperCenter, 1)          \
    X(UpperRight, 2)           \
    X(MiddleLeft, 3) X(MiddleCenter, 4) X(MiddleRight, 5) X(LowerLeft, 6) X(LowerCenter, 7) X(LowerRight, 8)
ZN_ENUM(LayoutAlignment, int, ZN_LAYOUT_ALIGNMENT)

// Sizes one element reports on one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("padding", &LayoutGroup::padding)("childAlignment", &LayoutGroup::childAlignment);
    }
    Padding padding;
    LayoutAlignment childAlignment = LayoutAlignment::UpperLeft;

    // What the group itself would like on an axis (0 x, 1 y), from its children.
    virtual LayoutSizes Measure(int axis) const = 0;
    // Places and sizes the children on an axis; x is done for every group before y, since wrapped text gets
    // its height from its width.
    virtual void Arrange(int axis) = 0;

protected:
    std::vector<UiRect*> LaidOutChildren() const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOn(int axis) const;
    static void Place(UiRect& child, int axis, float pos, float size);
    static void Place(UiRect& child, int axis, float pos);
};

class LinearLayoutGroup : public LayoutGroup {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        LayoutGroup::DescribeFields(f);
        f("spacing", &LinearLayoutGroup::spacing);
        f("childControlWidth", &LinearLayoutGroup::childControlWidth);
        f("childControlHeight", &LinearLayoutGroup::childControlHeight);
        f("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth);
        f("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
        f("reverseArrangement", &LinearLayoutGroup::reverseArrangement);
    }
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    LayoutSizes Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    virtual bool IsVertical() const = 0;

private:
    LayoutSizes ChildSizes(const UiRect& child, int axis) const;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

#define ZN_GRID_CONSTRAINT(X) X(Flexible, 0) X(FixedColumnCount, 1) X(FixedRowCount, 2)
ZN_ENUM(GridConstraint, int, ZN_GRID_CONSTRAINT)
#define ZN_GRID_CORNER(X) X(UpperLeft, 0) X(UpperRight, 1) X(LowerLeft, 2) X(LowerRight, 3)
ZN_ENUM(GridCorner, int, ZN_GRID_CORNER)
#define ZN_GRID_AXIS(X) X(Horizontal, 0) X(Vertical, 1)
ZN_ENUM(GridAxis, int, ZN_GRID_AXIS)

// Cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        LayoutGroup::DescribeFields(f);
        f("cellSize", &GridLayoutGroup::cellSize)("spacing", &GridLayoutGroup::spacing);
        f("startCorner", &GridLayoutGroup::startCorner)("startAxis", &GridLayoutGroup::startAxis);
        f("constraint", &GridLayoutGroup::constraint)("constraintCount", &GridLayoutGroup::constraintCount);
    }
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    LayoutSizes Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    void Counts(int children, int& columns, int& rows) const;
};

#define ZN_FIT_MODE(X) X(Unconstrained, 0) X(MinSize, 1) X(PreferredSize, 2)
ZN_ENUM(FitMode, int, ZN_FIT_MODE)

// Sizes its own rectangle to the minimum or preferred size of what is on it.
class ContentSizeFitter : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("horizontalFit", &ContentSizeFitter::horizontalFit)("verticalFit", &ContentSizeFitter::verticalFit);
    }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

class LayoutRebuilder {
public:
    // Runs every fitter and group at and below the rectangle now.
    static void ForceRebuild(UiRect& root);
    // What an element reports to a layout on an axis: its layout group, text or image, overridden by a
    // LayoutElement.
    static LayoutSizes SizesOf(const UiRect& rect, int axis);
};

}  // namespace zn
