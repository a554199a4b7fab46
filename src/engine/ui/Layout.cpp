/*
 * Computes element sizes and places children in rows, columns and grids. ForceRebuild walks the
 * tree once for x and once for y. At each element Pass applies a fitter, lets the groups arrange
 * their children, then descends, so a parent's size is settled before its children divide theirs.
 * Sizes flow the other way: SizesOf calls Measure, which asks a group, and a linear group may ask
 * its children in turn. Results are shared through gMemo, which lasts for one axis of one rebuild.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

namespace zn {
namespace {

// Takes the largest value field by field, so an element with both a text and an image can get its
// minimum from one and its preferred size from the other.
void Widen(LayoutSizes& into, const LayoutSizes& s) {
    into.min = std::max(into.min, s.min);
    into.preferred = std::max(into.preferred, s.preferred);
    into.flexible = std::max(into.flexible, s.flexible);
}

// Rounds up: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines. A divisor of zero or less
// gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// During a rebuild every element is measured once per axis: sizes on one axis do not change while that axis is
// being laid out.
std::unordered_map<const UiRect*, LayoutSizes>* gMemo = nullptr;

LayoutSizes Measure(const UiRect& rect, int axis);

}  // namespace

LayoutSizes LayoutRebuilder::SizesOf(const UiRect& rect, int axis) {
    if (!gMemo) return Measure(rect, axis);
    if (auto it = gMemo->find(&rect); it != gMemo->end()) return it->second;
    // Measure can recurse into SizesOf and add entries to the same map, so the result is stored by
    // a new lookup afterwards, not through an iterator found earlier.
    const LayoutSizes s = Measure(rect, axis);
    (*gMemo)[&rect] = s;
    return s;
}

namespace {

// Separate bits, so a class can have more than one kind and a single mask can test for it.
enum LayoutKind : uint8_t { kGroup = 1, kText = 2, kImage = 4, kElement = 8, kFitter = 16 };

// Worked out once per component class: layouts run every frame over every element.
uint8_t KindOf(const Component& c) {
    static std::unordered_map<const ComponentType*, uint8_t> cache;
    auto [it, fresh] = cache.try_emplace(&c.Type(), 0);
    if (fresh) {
        uint8_t k = 0;
        // The casts also match derived classes, so a new group type needs no entry here.
        if (dynamic_cast<const LayoutGroup*>(&c)) k |= kGroup;
        if (dynamic_cast<const Text*>(&c)) k |= kText;
        if (dynamic_cast<const Image*>(&c)) k |= kImage;
        if (dynamic_cast<const LayoutElement*>(&c)) k |= kElement;
        if (dynamic_cast<const ContentSizeFitter*>(&c)) k |= kFitter;
        it->second = k;
    }
    return it->second;
}

// T must be the type that the kind bit stands for, since the cast is unchecked. Disabled
// components are returned too, so callers test Enabled() themselves.
template <class T>
T* FirstOf(const SceneObject& o, uint8_t kind) {
    for (auto& c : o.Components())
        if (!c->IsDestroyed() && (KindOf(*c) & kind)) return static_cast<T*>(c.get());
    return nullptr;
}

LayoutSizes Measure(const UiRect& rect, int axis) {
    const SceneObject& o = rect.Owner();
    LayoutSizes s;
    for (auto& c : o.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        const uint8_t kind = KindOf(*c);
        if (kind & kGroup) {
            Widen(s, static_cast<const LayoutGroup*>(c.get())->Measure(axis));
        } else if (kind & kText) {
            auto* t = static_cast<const Text*>(c.get());
            // Text height depends on the element's current width, which is why x has to be laid
            // out before y.
            const float p = axis == 0 ? t->PreferredSize().x : t->PreferredHeightFor(rect.Size().x);
            Widen(s, {0, p, 0});
        } else if (kind & kImage) {
            auto* i = static_cast<const Image*>(c.get());
            float p = i->PreferredSize()[axis];
            if (i->type == ImageType::Sliced && i->sprite) {
                // A sliced sprite asks just for its two borders on the axis, because the middle
                // stretches. Borders of 12 and 8 at 50 pixels per unit give (12 + 8) * 100 / 50 =
                // 40.
                const Vec4 b = i->sprite->border;
                const float k = i->sprite->pixelsPerUnit > 0 ? 100.f / i->sprite->pixelsPerUnit : 1.f;
                p = (axis == 0 ? b.x + b.z : b.y + b.w) * k;
            }
            Widen(s, {0, p, 0});
        }
    }
    // These values replace the measured ones, even with smaller numbers, while negative ones
    // change nothing. A text preferring 120 with preferredWidth 80 reports 80, but a minWidth of
    // 100 then lifts that to 100 below.
    if (auto* e = FirstOf<LayoutElement>(o, kElement); e && e->Enabled() && !e->ignoreLayout) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0) s.min = min;
        if (pref >= 0) s.preferred = pref;
        if (flex >= 0) s.flexible = flex;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}
}  // namespace

// ---- Group basics ----

std::vector<UiRect*> LayoutGroup::LaidOutChildren() const {
    // Keeps child order and leaves out inactive children, those without a UiRect and those that
    // opt out. Measuring and arranging both use this list, so they agree on who takes up space.
    std::vector<UiRect*> out;
    for (SceneObject* c : Owner().Children()) {
        if (!c->ActiveInHierarchy() || c->IsDestroyed()) continue;
        UiRect* r = UiRect::Find(*c);
        if (!r) continue;
        if (auto* e = FirstOf<LayoutElement>(*c, kElement); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(r);
    }
    return out;
}

float LayoutGroup::AlignmentOn(int axis) const {
    // The alignments run row by row over a 3 x 3 grid: upper left, upper centre, ..., lower right.
    const int a = static_cast<int>(childAlignment);
    // MiddleRight is 5: column 2 and row 1, giving 1.0 on x and 0.5 on y.
    const int column = a % 3, row = a / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

// Shares out the free space by alignment. In a width of 200 with 10 of padding on each side and
// content of 100, 80 is free, so centring starts at 10 + 80 * 0.5 = 50. Content that is too large
// makes the free space negative, and centred content then overflows on both sides.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required =
        requiredWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = UiRect::Of(Owner()).Size()[axis];
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOn(axis);
}

// Positions run from the parent's left edge on x and from its top edge on y.
void LayoutGroup::Place(UiRect& child, int axis, float pos, float size) {
    Vec2 amin = child.AnchorMin(), amax = child.AnchorMax(), ap = child.AnchoredPosition(), sd = child.SizeDelta();
    // With both anchors on the same edge, the size delta on this axis is the child's actual size.
    amin[axis] = amax[axis] = axis == 0 ? 0.f : 1.f;
    sd[axis] = size;
    // The anchored position refers to the pivot, and y grows upwards. For pos 30, size 100 and a
    // pivot of 0.5, x becomes 80 and y becomes -80.
    ap[axis] = axis == 0 ? pos + size * child.Pivot().x : -pos - size * (1 - child.Pivot().y);
    child.Set(amin, amax, ap, sd);
}

// Moves a child without resizing it: its size delta is kept and used as its size once the anchors
// meet.
void LayoutGroup::Place(UiRect& child, int axis, float pos) {
    Vec2 amin = child.AnchorMin(), amax = child.AnchorMax();
    amin[axis] = amax[axis] = axis == 0 ? 0.f : 1.f;
    child.Set(amin, amax, child.AnchoredPosition(), child.SizeDelta());
    Place(child, axis, pos, child.SizeDelta()[axis]);
}

// ---- Rows and columns ----

LayoutSizes LinearLayoutGroup::ChildSizes(const UiRect& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (!control) {
        // A child the group doesn't control has equal minimum and preferred sizes, so its slot
        // can't shrink below its present size.
        s.min = s.preferred = child.SizeDelta()[axis];
    } else {
        s = LayoutRebuilder::SizesOf(child, axis);
    }
    // Forced expansion gives a weight of at least 1; a child with a weight of 3 keeps it.
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

LayoutSizes LinearLayoutGroup::Measure(int axis) const {
    const float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // True when the axis is the one the children are lined up on: sizes add up there, while across
    // it the largest child counts.
    const bool along = (axis == 1) == IsVertical();
    LayoutSizes total;
    const auto children = LaidOutChildren();
    for (UiRect* c : children) {
        const LayoutSizes s = ChildSizes(*c, axis);
        if (along) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && !children.empty()) {
        // Every child added a spacing, one more than there are gaps. Preferred sizes 50 and 70
        // with spacing 10 add up to 140, then 130 here, before padding.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.min += pad;
    total.preferred = std::max(total.min, total.preferred + pad);
    return total;
}

void LinearLayoutGroup::Arrange(int axis) {
    auto children = LaidOutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const float size = UiRect::Of(Owner()).Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool along = (axis == 1) == IsVertical();
    const float alignment = AlignmentOn(axis);

    if (!along) {
        const float inner = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (UiRect* c : children) {
            const LayoutSizes s = ChildSizes(*c, axis);
            // Across the line, a child with flexible weight fills the inner space, while others
            // stop at their preferred size. With inner 180, minimum 20 and preferred 100, the slot
            // is 180 or 100 respectively.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : std::max(s.min, s.preferred));
            const float start = StartOffset(axis, required);
            if (control)
                Place(*c, axis, start, required);
            else
                Place(*c, axis, start + (required - c->SizeDelta()[axis]) * alignment);
        }
        return;
    }

    const LayoutSizes total = Measure(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With no flexible child to absorb the surplus, the whole line is shifted by alignment.
        // Padding is subtracted because StartOffset adds it again.
        if (total.flexible == 0)
            pos = StartOffset(
                axis, total.preferred - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else
            perFlexible = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // Tells how far children grow from minimum to preferred. Totals of 100 and 300 in a size of
    // 200 give 0.5, so a child with 40 and 140 gets 90. The test above prevents division by zero.
    if (total.min != total.preferred) minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
    for (UiRect* c : children) {
        const LayoutSizes s = ChildSizes(*c, axis);
        // Surplus is split by weight: 90 spare over weights 1 and 2 adds 30 and 60.
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control)
            Place(*c, axis, pos, childSize);
        else
            Place(*c, axis, pos + (childSize - c->SizeDelta()[axis]) * alignment);
        pos += childSize + spacing;
    }
}

// ---- Grid ----

LayoutSizes GridLayoutGroup::Measure(int axis) const {
    const int n = static_cast<int>(LaidOutChildren().size());
    const int count = std::max(1, constraintCount);
    // Without a fixed count, the minimum is one column and the preferred width aims for a square:
    // 7 children give ceil(2.65) = 3 columns.
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == GridConstraint::FixedColumnCount)
            minCols = prefCols = count;
        else if (constraint == GridConstraint::FixedRowCount)
            minCols = prefCols = CeilDiv(n, count);
        else
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        const float pad = static_cast<float>(padding.Horizontal());
        return {pad + (cellSize.x + spacing.x) * static_cast<float>(minCols) - spacing.x,
                pad + (cellSize.x + spacing.x) * static_cast<float>(prefCols) - spacing.x, 0};
    }
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount)
        rows = CeilDiv(n, count);
    else if (constraint == GridConstraint::FixedRowCount)
        rows = count;
    else {
        // Reads the width set during the x pass. With no padding, width 320, cells of 100 and
        // spacing 10, (320 + 10) / 110 gives 3 columns, so 7 children need 3 rows. The small 0.001
        // keeps rounding from losing a column that fits exactly.
        const float width = UiRect::Of(Owner()).Size().x;
        const int cols = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding.Horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        rows = CeilDiv(n, cols);
    }
    const float h =
        static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    return {h, h, 0};
}

void GridLayoutGroup::Counts(int n, int& cols, int& rows) const {
    const Vec2 size = UiRect::Of(Owner()).Size();
    const int count = std::max(1, constraintCount);
    auto fit = [&](float space, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = count;
        rows = std::max(1, CeilDiv(n, cols));
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        cols = std::max(1, CeilDiv(n, rows));
    } else {
        cols = fit(size.x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        rows = fit(size.y - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::Arrange(int axis) {
    const auto children = LaidOutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols = 1, rows = 1;
    Counts(n, cols, rows);
    const bool byRow = startAxis == GridAxis::Horizontal;
    // A line is a row or a column depending on startAxis, and perLine is how many cells it holds
    // before the next one starts.
    const int perLine = std::max(1, byRow ? cols : rows);
    int actualX = 1, actualY = 1;
    if (byRow) {
        // Counts the cells in use, not those that would fit: 2 children in a grid 5 columns wide
        // use 2, so alignment centres those two rather than a mostly empty row.
        actualX = std::clamp(cols, 1, n);
        actualY = std::clamp(rows, 1, std::max(1, CeilDiv(n, perLine)));
    } else {
        actualY = std::clamp(rows, 1, n);
        actualX = std::clamp(cols, 1, std::max(1, CeilDiv(n, perLine)));
    }
    const float required = axis == 0
                               ? static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x
                               : static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    const float start = StartOffset(axis, required);
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        // Filling by row with 3 per line, child 4 lands at x = 1, y = 1.
        int x = byRow ? i % perLine : i / perLine;
        int y = byRow ? i / perLine : i % perLine;
        // Odd corners are on the right and corners 2 and 3 at the bottom, so the index is mirrored
        // within the used cells: column 0 of 3 becomes column 2.
        if (corner % 2 == 1) x = actualX - 1 - x;
        if (corner / 2 == 1) y = actualY - 1 - y;
        if (axis == 0)
            Place(*children[static_cast<size_t>(i)], 0, start + (cellSize.x + spacing.x) * static_cast<float>(x),
                  cellSize.x);
        else
            Place(*children[static_cast<size_t>(i)], 1, start + (cellSize.y + spacing.y) * static_cast<float>(y),
                  cellSize.y);
    }
}

// ---- Rebuild ----

namespace {

// An inactive element ends the walk for its whole subtree.
void Pass(UiRect& r, int axis) {
    SceneObject& o = r.Owner();
    if (!o.ActiveInHierarchy()) return;
    // The fitter runs before the groups on the same element, because Arrange divides up the size
    // it sets.
    if (auto* f = FirstOf<ContentSizeFitter>(o, kFitter); f && f->Enabled()) {
        const FitMode mode = axis == 0 ? f->horizontalFit : f->verticalFit;
        if (mode != FitMode::Unconstrained) {
            const LayoutSizes s = LayoutRebuilder::SizesOf(r, axis);
            const float want = mode == FitMode::MinSize ? s.min : s.preferred;
            // The tolerance avoids setting the size again over rounding noise.
            if (std::fabs(r.Size()[axis] - want) > 1e-4f) r.SetSizeOnAxis(axis, want);
        }
    }
    for (auto& c : o.Components())
        if (!c->IsDestroyed() && c->Enabled() && (KindOf(*c) & kGroup))
            static_cast<LayoutGroup*>(c.get())->Arrange(axis);
    // Children that opted out of their parent's layout are still visited, so their own fitters and
    // groups run.
    for (SceneObject* c : o.Children())
        if (UiRect* cr = UiRect::Find(*c)) Pass(*cr, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuild(UiRect& root) {
    // A fitter's new size must not be read back from the memo of the axis it just changed, so each axis has its own.
    auto* outer = gMemo;
    for (int axis = 0; axis < 2; ++axis) {
        std::unordered_map<const UiRect*, LayoutSizes> memo;
        gMemo = &memo;
        Pass(root, axis);
    }
    // The memo was a local of the loop, so the pointer must not outlive it. Restoring the previous
    // value, not null, lets a rebuild started inside another one hand the outer memo back.
    gMemo = outer;
}

}  // namespace zn
