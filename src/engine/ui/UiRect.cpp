/*
 * Works out rectangles from anchors, pivot and size, and writes the resulting local positions.
 * Setters first take in any direct move of the transform, then change their field and call Apply,
 * which places this rectangle and goes down through its children. Sizes are not stored except at a
 * driven root: Size asks the parent, up to the root, while Apply hands each child its parent's
 * rectangle to avoid that climb.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPrivate.h"

namespace zn {

namespace {
// While a rectangle lays out its children it hands each its own rectangle, so that none asks for its parent's
// again: asking works out the parent's size, which asks its own parent, up to the root. Taken (and cleared) by the
// child's first step, so that a layout started from anywhere else asks as before.
thread_local const Rect* handedDown = nullptr;
}  // namespace

UiRect& UiRect::Of(SceneObject& object) {
    if (auto* r = Find(object)) return *r;
    return object.AddComponent<UiRect>();
}

UiRect* UiRect::Find(const SceneObject& object) {
    // Compared by type, not cast: every layout and hit test asks this of every element.
    static const ComponentType& type = ComponentType::Of<UiRect>();
    for (auto& c : object.Components())
        if (&c->Type() == &type && !c->IsDestroyed()) return static_cast<UiRect*>(c.get());
    return nullptr;
}

void UiRect::OnCreate() { Apply(); }

// Adds to the anchored position whatever the transform moved since the last layout. If the layout
// wrote (10, 0) and a tween then wrote (15, 0), x grows by 5. Before the first layout there is
// nothing to compare with, and a driven root does not take its position from anchors.
void UiRect::SyncFromTransform() const {
    if (!applied_ || rootDriven_) return;
    const Vec3 p = Owner().LocalPosition();
    const Vec2 now(p.x, p.y);
    if (now != appliedLocal_) {
        anchoredPosition_ += now - appliedLocal_;
        appliedLocal_ = now;
    }
}

Vec2 UiRect::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void UiRect::SetAnchorMax(Vec2 v) {
    SyncFromTransform();
    anchorMax_ = v;
    Apply();
}
void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void UiRect::SetPivot(Vec2 v) {
    SyncFromTransform();
    pivot_ = v;
    Apply();
}
void UiRect::SetAnchoredPosition(Vec2 v) {
    // Needed before the assignment: ApplySelf syncs too, and would add a pending direct move on
    // top of v.
    SyncFromTransform();
    anchoredPosition_ = v;
    Apply();
}
void UiRect::SetSizeDelta(Vec2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    Apply();
}

void UiRect::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
    SyncFromTransform();
    // Compared after the sync, so a direct move counts as a change. Equal values skip the layout
    // of everything below.
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && anchoredPosition == anchoredPosition_ &&
        sizeDelta == sizeDelta_)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Apply();
}

Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vec2 UiRect::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }

// Moves the lower left edges and keeps the upper right ones. With size 100, pivot 0.5 and position
// 0, going from -50 to -30 gives size 80 and position 10: the edges are then -30 and 50. OffsetMin
// has already synced the position.
void UiRect::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vec2(1) - pivot_);
    Apply();
}

void UiRect::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Apply();
}

void UiRect::SetSizeOnAxis(int axis, float size) {
    SyncFromTransform();
    const int a = axis == 0 ? 0 : 1;
    // Takes off the part the anchors give. In a parent 400 wide with anchors 0 and 1, asking for
    // 300 stores -100. The result holds until the parent's size or the anchors change.
    sizeDelta_[a] = size - ParentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
    Apply();
}

// Zero without a parent rectangle, which leaves Size equal to the size delta.
Vec2 UiRect::ParentSize() const {
    SceneObject* parent = Owner().Parent();
    if (!parent) return Vec2(0);
    const UiRect* r = Find(*parent);
    return r ? r->Size() : Vec2(0);
}

Rect UiRect::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    if (!parent) return {};
    const UiRect* r = Find(*parent);
    return r ? r->LocalRect() : Rect{};
}

Vec2 UiRect::Size() const {
    if (rootDriven_) return rootSize_;
    return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// A size of 200 by 100 with pivot (0.5, 0) starts at (-100, 0).
Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

void UiRect::WorldCorners(Vec3 out[4]) const {
    const Rect r = LocalRect();
    const SceneObject& o = Owner();
    out[0] = o.TransformPoint({r.x, r.y, 0});
    out[1] = o.TransformPoint({r.x, r.y + r.height, 0});
    out[2] = o.TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = o.TransformPoint({r.x + r.width, r.y, 0});
}

Rect UiRect::ScreenRect() const {
    Vec3 c[4];
    WorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Rotation or negative scale can make any corner the outermost, so all four are compared.
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UiRect::ScreenToLocal(Vec2 screen, Vec2& local) const {
    const Vec3 s = Owner().LossyScale();
    // A zero scale cannot be inverted; local is left as it was.
    if (s.x == 0 || s.y == 0) return false;
    const Vec3 p = Owner().InverseTransformPoint({screen.x, screen.y, Owner().Position().z});
    local = {p.x, p.y};
    return true;
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const {
    // The box around the corners rejects most points without inverting the transform.
    if (!ui::Contains(ScreenRect(), screen)) return false;
    Vec2 p;
    if (!ScreenToLocal(screen, p)) return false;
    // The box of a rotated rectangle is larger than the rectangle, so the point is tested again in
    // local space. Points on the edges count as inside.
    const Rect r = LocalRect();
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

// Only records the size; the children follow at the next Apply.
void UiRect::DriveRootSize(Vec2 size) {
    rootDriven_ = true;
    rootSize_ = size;
}

void UiRect::ApplySelf() {
    // Taken even when the root returns early, because it points to a local variable of the
    // parent's Apply and must not linger.
    const Rect* given = std::exchange(handedDown, nullptr);
    if (rootDriven_) return;
    SyncFromTransform();
    const Rect pr = given ? *given : ParentRect();
    const Vec2 parentSize(pr.width, pr.height);
    // The point between the anchors that the pivot is placed against. With anchors 0 and 1 and
    // pivot 0.5 it is 0.5; in a parent running from -200 to 200, an anchored position of 10 then
    // gives local 10.
    const Vec2 anchorRef = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    const Vec2 local = Vec2(pr.x, pr.y) + parentSize * anchorRef + anchoredPosition_;
    SceneObject& o = Owner();
    const Vec3 now = o.LocalPosition();
    if (now.x != local.x || now.y != local.y) o.SetLocalPosition({local.x, local.y, now.z});
    // Recorded so that the next sync does not take the layout's own move for a direct one.
    appliedLocal_ = local;
    applied_ = true;
}

void UiRect::Apply() {
    if (IsDestroyed()) {
        handedDown = nullptr;
        return;
    }
    const Rect* given = handedDown;  // ApplySelf takes it
    // Must be read before ApplySelf, which clears the handed down pointer. The rectangle itself
    // stays alive in the parent's call.
    const Vec2 parentSize = rootDriven_ ? Vec2(0) : given ? Vec2(given->width, given->height) : ParentSize();
    ApplySelf();
    const Vec2 size = rootDriven_ ? rootSize_ : parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect mine{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    for (SceneObject* child : Owner().Children())
        if (UiRect* r = Find(*child)) {
            // Set again for each child, since each one takes it. Children without a rectangle are
            // skipped together with everything below them.
            handedDown = &mine;
            r->Apply();
        }
}

}  // namespace zn
