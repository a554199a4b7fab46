#pragma once
// Pointer events. Every touch is a pointer of its own (the mouse is pointer 0), so several can hold several
// elements at once. An event goes to the nearest object, from the element hit upwards, with a component that
// handles its kind; drag and release go to the object that took the press, wherever the pointer is by then; a
// click needs the release on that same object.
//
// Handlers are interfaces that components implement.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zn {

class SceneObject;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};  // window pixels, origin bottom left
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};
    Ref<SceneObject> hit;          // the element under the pointer now
    Ref<SceneObject> pressHit;     // the element under it at the press
    Ref<SceneObject> hoverTarget;  // the innermost object it is over
    Ref<SceneObject> pressTarget;  // the object that took the press
    Ref<SceneObject> pressedHit;
    Ref<SceneObject> dragTarget;  // the object that takes drags
    bool dragging = false;
    bool mayClick = false;
    bool down = false;
    int clickCount = 0;
    double clickTime = 0;
    std::vector<Ref<SceneObject>> hovered;  // the objects it is over, innermost first
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};
struct DragPendingHandler {
    virtual ~DragPendingHandler() = default;
    virtual void OnDragPending(PointerEvent& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};
// The selected object: one at a time, chosen by presses or by code.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(PointerEvent& e) = 0;
    virtual void OnDeselect(PointerEvent& e) = 0;
};
struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(PointerEvent& e) = 0;  // every frame while selected
};

class UiEvents {
public:
    // The top element under a window point over all shown canvases, or null.
    static SceneObject* RaycastTop(Vec2 screen);
    // Every element under it, front first.
    static std::vector<SceneObject*> RaycastAll(Vec2 screen);
    static const PointerEvent* Pointer(int pointerId);

    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    // Off: no pointer events at all (pointers in flight are released first).
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // The nearest object from `start` upwards with an enabled handler H; null when none.
    template <class H>
    static SceneObject* FindHandler(SceneObject* start);
    // Calls every enabled handler H on that nearest object; answers the object, or null when none handled it.
    template <class H>
    static SceneObject* SendUpward(SceneObject* start, const std::function<void(H&)>& call);
    // Calls the handlers H on exactly this object.
    template <class H>
    static bool SendTo(SceneObject* target, const std::function<void(H&)>& call);

    // The frame's pointer pass; the input phase calls it.
    static void Process();

private:
    // Runs `call` on each live, enabled component of the object, guarded; `call` answers whether it applied.
    static void CallHandlers(SceneObject& o, const std::function<bool(Component&)>& call);
};

template <class H>
SceneObject* UiEvents::FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent())
        for (auto& c : o->Components())
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

template <class H>
bool UiEvents::SendTo(SceneObject* target, const std::function<void(H&)>& call) {
    if (!target || target->IsDestroyed()) return false;
    bool any = false;
    CallHandlers(*target, [&](Component& c) {
        H* h = dynamic_cast<H*>(&c);
        if (!h) return false;
        any = true;
        call(*h);
        return true;
    });
    return any;
}

template <class H>
SceneObject* UiEvents::SendUpward(SceneObject* start, const std::function<void(H&)>& call) {
    SceneObject* o = FindHandler<H>(start);
    if (o) SendTo<H>(o, call);
    return o;
}

// A component with a slot of callbacks for every pointer event kind; derive from it to add behaviour before or
// after the slots run.
class PointerTrigger : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public DragPendingHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public ScrollHandler,
                       public SelectHandler,
                       public UpdateSelectedHandler {
public:
    using Slot = std::vector<std::function<void(PointerEvent&)>>;
    Slot onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit, onDragPending, onBeginDrag, onDrag,
        onEndDrag, onScroll, onSelect, onDeselect, onUpdateSelected;

    void OnPointerDown(PointerEvent& e) override { Run(onPointerDown, e); }
    void OnPointerUp(PointerEvent& e) override { Run(onPointerUp, e); }
    void OnPointerClick(PointerEvent& e) override { Run(onPointerClick, e); }
    void OnPointerEnter(PointerEvent& e) override { Run(onPointerEnter, e); }
    void OnPointerExit(PointerEvent& e) override { Run(onPointerExit, e); }
    void OnDragPending(PointerEvent& e) override { Run(onDragPending, e); }
    void OnBeginDrag(PointerEvent& e) override { Run(onBeginDrag, e); }
    void OnDrag(PointerEvent& e) override { Run(onDrag, e); }
    void OnEndDrag(PointerEvent& e) override { Run(onEndDrag, e); }
    void OnScroll(PointerEvent& e) override { Run(onScroll, e); }
    void OnSelect(PointerEvent& e) override { Run(onSelect, e); }
    void OnDeselect(PointerEvent& e) override { Run(onDeselect, e); }
    void OnUpdateSelected(PointerEvent& e) override { Run(onUpdateSelected, e); }

protected:
    static void Run(const Slot& slot, PointerEvent& e);
};

// Press, release, click, hover and selection callbacks given the object and the event, attached on demand.
class EventListener : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler,
                      public SelectHandler,
                      public UpdateSelectedHandler {
public:
    using Handler = std::function<void(SceneObject&, PointerEvent&)>;
    Handler onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    // The object's listener, added when it has none.
    static EventListener& Get(SceneObject& object);

    void OnPointerDown(PointerEvent& e) override { Run(onDown, e); }
    void OnPointerUp(PointerEvent& e) override { Run(onUp, e); }
    void OnPointerClick(PointerEvent& e) override { Run(onClick, e); }
    void OnPointerEnter(PointerEvent& e) override { Run(onEnter, e); }
    void OnPointerExit(PointerEvent& e) override { Run(onExit, e); }
    void OnSelect(PointerEvent& e) override { Run(onSelect, e); }
    void OnDeselect(PointerEvent&) override {}
    void OnUpdateSelected(PointerEvent& e) override { Run(onUpdateSelect, e); }

private:
    void Run(const Handler& h, PointerEvent& e);
};

}  // namespace zn
