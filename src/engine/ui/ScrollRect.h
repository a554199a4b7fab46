#pragma once
// A scroll view: content moved by dragging or the wheel inside a viewport that clips it, with inertia, an elastic
// or clamped edge, optional scrollbars and a normalised position (0 left or bottom, 1 right or top).
#include "engine/core/Enum.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiEvent.h"

namespace zn {

class UiRect;
class Scrollbar;

#define ZN_SCROLL_MOVEMENT(X) X(Unrestricted, 0) X(Elastic, 1) X(Clamped, 2)
ZN_ENUM(ScrollMovement, int, ZN_SCROLL_MOVEMENT)

class ScrollRect : public Component,
                   public DragPendingHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("content", &ScrollRect::content)("viewport", &ScrollRect::viewport);
        f("horizontal", &ScrollRect::horizontal)("vertical", &ScrollRect::vertical);
        f("movementType", &ScrollRect::movementType)("elasticity", &ScrollRect::elasticity);
        f("inertia", &ScrollRect::inertia)("decelerationRate", &ScrollRect::decelerationRate);
        f("scrollSensitivity", &ScrollRect::scrollSensitivity);
        f("horizontalScrollbar", &ScrollRect::horizontalScrollbar)("verticalScrollbar", &ScrollRect::verticalScrollbar);
        f("onChange", &ScrollRect::onChange);
    }
    Ref<UiRect> content;
    Ref<UiRect> viewport;  // this object's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // speed kept after one second
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UiEvent<Vec2> onChange;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 v);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }

    void OnDragPending(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    void OnLateFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UiRect& View() const;
    // Content and view in the view's local space.
    void Bounds(Rect& view, Rect& contentBox) const;
    Vec2 OffsetFor(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    void SetNormalized(int axis, float v);
    void UpdateScrollbars();

    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_{0};
    Vec2 contentStart_{0};
    Vec2 velocity_{0};
    Vec2 previous_{0};
    bool hasPrevious_ = false;
    Vec2 lastNormalized_{-1};
    // Listeners put on the scrollbars while enabled.
    Ref<Scrollbar> wiredH_, wiredV_;
    int listenerH_ = 0, listenerV_ = 0;
};

}  // namespace zn
