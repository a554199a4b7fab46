/*
 * Scrolls a content rectangle inside a viewport. Bounds measures both in the view's local space,
 * and OffsetFor turns that into the correction needed to cover the view again. Drag and wheel
 * handlers move the content at once, while OnLateFrame springs it back, coasts, samples the drag
 * speed and reports a changed normalised position. OnBeginDrag must record the start points before
 * OnDrag has any effect. Scrollbars are wired both ways: their onChange moves the content, and the
 * content updates them quietly so that no loop forms.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace zn {
namespace {
// Turns an overshoot into a smaller visible one that keeps its sign and never reaches viewSize. An
// overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}
}  // namespace

UiRect& ScrollRect::View() const {
    if (UiRect* v = viewport.Get()) return *v;
    return Deref(UiRect::Find(Owner()), "rectangle");
}

void ScrollRect::Bounds(Rect& view, Rect& box) const {
    const UiRect& v = View();
    view = v.LocalRect();
    // This empty box at the view's corner is the result when there is no content or a corner
    // cannot be converted.
    box = {view.x, view.y, 0, 0};
    const UiRect* c = content.Get();
    if (!c) return;
    Vec3 corners[4];
    c->WorldCorners(corners);
    // The inverted extremes let the first corner replace both. Taking the minimum and maximum of
    // four corners also gives an upright box for rotated content.
    Vec2 lo(1e30f), hi(-1e30f);
    for (auto& p : corners) {
        Vec2 l;
        if (!v.ScreenToLocal({p.x, p.y}, l)) return;
        lo = glm::min(lo, l);
        hi = glm::max(hi, l);
    }
    box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view moves as if it filled it, pinned by its pivot.
    const Vec2 pivot = c->Pivot();
    // With a view of 0..100, content 40 wide at x = 30 and pivot 0.5, the box becomes 0..100, so
    // centred content counts as at rest. With pivot 0 it becomes 30..130 and is pulled back by 30.
    if (box.width < view.width) {
        box.x -= (view.width - box.width) * pivot.x;
        box.width = view.width;
    }
    if (box.height < view.height) {
        box.y -= (view.height - box.height) * pivot.y;
        box.height = view.height;
    }
}

// How far the content, moved by `delta`, sits past the view's edges (zero when it covers them).
Vec2 ScrollRect::OffsetFor(Vec2 delta) const {
    Vec2 offset(0);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Rect view, box;
    Bounds(view, box);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float vmin = axis == 0 ? view.x : view.y, vmax = vmin + (axis == 0 ? view.width : view.height);
        const float cmin = (axis == 0 ? box.x : box.y) + delta[axis];
        const float cmax = cmin + (axis == 0 ? box.width : box.height);
        // At most one edge can show a gap, because Bounds makes the content at least as large as
        // the view. For a view of 0..100 and content of 0..300, a delta of 20 yields -20, and a
        // delta of -250 yields 50.
        if (cmin > vmin)
            offset[axis] = vmin - cmin;
        else if (cmax < vmax)
            offset[axis] = vmax - cmax;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    UiRect* c = content.Get();
    if (!c) return;
    const Vec2 now = c->AnchoredPosition();
    // A locked axis keeps its current coordinate, whatever the caller computed.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) c->SetAnchoredPosition(p);
}

Vec2 ScrollRect::NormalizedPosition() const {
    Rect view, box;
    Bounds(view, box);
    Vec2 out(0);
    const float hiddenX = box.width - view.width, hiddenY = box.height - view.height;
    // A view of 0..100 over a box of -50..150 hides 100 and gives 50 / 100 = 0.5. With nothing
    // hidden the division is skipped and the result is 0 or 1.
    out.x = hiddenX <= 0 ? (view.x > box.x ? 1.f : 0.f) : (view.x - box.x) / hiddenX;
    out.y = hiddenY <= 0 ? (view.y > box.y ? 1.f : 0.f) : (view.y - box.y) / hiddenY;
    return out;
}

void ScrollRect::SetNormalized(int axis, float v) {
    UiRect* c = content.Get();
    if (!c) return;
    Rect view, box;
    Bounds(view, box);
    const float hidden = axis == 0 ? box.width - view.width : box.height - view.height;
    // This inverts NormalizedPosition: v = 0.25 with 200 hidden puts the content's low edge 50
    // below the view's. With nothing hidden, v has no influence.
    const float wantMin = (axis == 0 ? view.x : view.y) - v * hidden;
    const float shift = wantMin - (axis == 0 ? box.x : box.y);
    if (std::fabs(shift) < 0.01f) return;
    Vec2 p = c->AnchoredPosition();
    p[axis] += shift;
    c->SetAnchoredPosition(p);
    // Leftover inertia would carry the content away from the position just set.
    velocity_[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
    UpdateScrollbars();
}
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }

void ScrollRect::OnEnable() {
    // Forgets the last sample, so a move made while disabled is not measured as drag speed.
    hasPrevious_ = false;
    dragging_ = false;
    // Scrollbars move the content when the player drags them.
    Ref<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // The bar is remembered because the public field may point elsewhere by the time OnDisable
        // removes the listener.
        wiredH_ = h;
        listenerH_ = h->onChange.Listen([self](float v) {
            if (self && !self->dragging_) self->SetNormalized(0, v);
        });
    }
    if (Scrollbar* vb = verticalScrollbar.Get()) {
        wiredV_ = vb;
        listenerV_ = vb->onChange.Listen([self](float v) {
            if (self && !self->dragging_) self->SetNormalized(1, v);
        });
    }
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = wiredH_.Get()) h->onChange.Unlisten(listenerH_);
    if (Scrollbar* v = wiredV_.Get()) v->onChange.Unlisten(listenerV_);
    wiredH_ = nullptr;
    wiredV_ = nullptr;
    dragging_ = false;
}

void ScrollRect::OnDragPending(PointerEvent&) { velocity_ = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    // A second pointer cannot take over a running drag.
    if (dragging_ || !content) return;
    if (!View().ScreenToLocal(e.position, pointerStart_)) return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !content) return;
    Vec2 local;
    if (!View().ScreenToLocal(e.position, local)) return;
    // The content's rectangle is in its parent's units; the view's local units match when both sit in one canvas.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = OffsetFor(position - content->AnchoredPosition());
    position += offset;
    // The offset has already put the content exactly on the edge; elastic movement gives part of
    // the overshoot back. Pulling 100 too far right in a view of 200 gives offset -100, and
    // subtracting RubberDelta's -43 leaves the content 43 past the edge.
    if (movementType == ScrollMovement::Elastic) {
        Rect view, box;
        Bounds(view, box);
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent& e) {
    if (e.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEvent& e) {
    if (!content) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel away from the player shows what is above
    // In a view that scrolls on one axis, a stronger wheel movement on the other axis is used
    // instead: (3, -1) scrolls a vertical view by 3.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; OnLateFrame springs it back.
    if (movementType == ScrollMovement::Clamped) position += OffsetFor(position - content->AnchoredPosition());
    SetContentPosition(position);
    UpdateScrollbars();
}

void ScrollRect::OnLateFrame() {
    UiRect* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDelta();
    const Vec2 offset = OffsetFor(Vec2(0));
    if (!dragging_ && dt > 0 && (offset != Vec2(0) || velocity_ != Vec2(0))) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                // Springs back over about `elasticity` seconds.
                const float k = elasticity > 0 ? 1 - std::exp(-dt * 3 / elasticity) : 1;
                position[axis] += offset[axis] * k;
                // Exponential easing would never quite arrive, so the last half unit is covered in
                // one go.
                if (std::fabs(offset[axis]) * (1 - k) < 0.5f) position[axis] += offset[axis] * (1 - k);
                velocity_[axis] = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 falls to 135 after one second, however many frames that took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) position += OffsetFor(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        // Blends the measured speed in by dt * 10, so a frame of 0.02 s contributes 20 percent and
        // one uneven frame does not decide the speed at release.
        const Vec2 fresh = (c->AnchoredPosition() - previous_) / dt;
        velocity_ = velocity_ + (fresh - velocity_) * std::min(1.f, dt * 10);
    }
    previous_ = c->AnchoredPosition();
    hasPrevious_ = true;
    const Vec2 n = NormalizedPosition();
    if (n != lastNormalized_) {
        // Stored before the event, so a listener that moves the content again is reported on the
        // next frame.
        lastNormalized_ = n;
        UpdateScrollbars();
        onChange.Invoke(n);
    }
}

void ScrollRect::UpdateScrollbars() {
    Rect view, box;
    Bounds(view, box);
    const Vec2 n = NormalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        h->SetSize(box.width > 0 ? Clamp01(view.width / box.width) : 1.f);
        h->SetValueQuietly(n.x);
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        v->SetSize(box.height > 0 ? Clamp01(view.height / box.height) : 1.f);
        v->SetValueQuietly(n.y);
    }
}

}  // namespace zn
