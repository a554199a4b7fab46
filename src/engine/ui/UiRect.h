#pragma once
// The rectangle of an interface object, placed by anchors in its parent's rectangle. The anchors are fractions of
// the parent's rectangle; the pivot is the point of this rectangle, as fractions of its size, that the anchored
// position puts relative to the anchors' reference point. Setting any of them moves the object at once.
//
// The rectangle drives the object's local position. Writing that position directly (a tween does) moves the
// anchored position by the same amount, so both ways of moving an interface object agree.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zn {

class UiRect final : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("anchorMin", &UiRect::anchorMin_)("anchorMax", &UiRect::anchorMax_);
        f("anchoredPosition", &UiRect::anchoredPosition_)("sizeDelta", &UiRect::sizeDelta_);
        f("pivot", &UiRect::pivot_);
    }

    // The object's rectangle, adding one when it has none.
    static UiRect& Of(SceneObject& object);
    static UiRect* Find(const SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // Edges relative to the anchors: lower left and upper right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // All four at once, as layouts set them; moves the object only when something changed.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Makes the size on one axis (0 x, 1 y) what is asked, whatever the anchors.
    void SetSizeOnAxis(int axis, float size);

    Vec2 Size() const;
    // In local space, the pivot at the origin.
    Rect LocalRect() const;
    // Lower left, upper left, upper right, lower right.
    void WorldCorners(Vec3 out[4]) const;
    // Window pixels: the box around the world corners.
    Rect ScreenRect() const;
    // A window point in this rectangle's local space; false when the rectangle is edge-on.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // Writes the local position from the anchors, then does the same for the rectangles below.
    void Apply();

    void OnCreate() override;

    // A canvas fixes the size of the rectangle at its root.
    void DriveRootSize(Vec2 size);

private:
    void SyncFromTransform() const;
    Vec2 ParentSize() const;
    Rect ParentRect() const;
    void ApplySelf();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    mutable Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100};
    Vec2 pivot_{0.5f};

    bool rootDriven_ = false;
    Vec2 rootSize_{0};
    mutable bool applied_ = false;
    mutable Vec2 appliedLocal_{0};
};

}  // namespace zn
