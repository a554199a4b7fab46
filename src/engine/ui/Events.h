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

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};  // window pixels, origin bottom left
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};
    Ref<SceneObject> pointerCurrentRaycast;  // the element under the pointer now
    Ref<SceneObject> pointerPressRaycast;    // the element under it at the press
    Ref<SceneObject> pointerEnter;           // the innermost object it is over
    Ref<SceneObject> pointerPress;           // the object that took the press
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;  // the object that takes drags
    bool dragging = false;
    bool eligibleForClick = false;
    bool down = false;
    int clickCount = 0;
    double clickTime = 0;
    std::vector<Ref<SceneObject>> hovered;  // the objects it is over, innermost first
    bool used = false;
    void Use() { used = true; }
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// The selected object: one at a time, chosen by presses or by code.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(PointerEventData& e) = 0;
    virtual void OnDeselect(PointerEventData& e) = 0;
};
struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(PointerEventData& e) = 0;  // every frame while selected
};

class EventSystem {
public:
    // The top element under a window point over all shown canvases, or null.
    static SceneObject* RaycastTop(Vec2 screen);
    // Every element under it, front first.
    static std::vector<SceneObject*> RaycastAll(Vec2 screen);
    static bool IsPointerOverUi(int pointerId = -1);  // -1: any pointer
    static const PointerEventData* Pointer(int pointerId);

    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    // Pixels a pressed pointer must move before it drags.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
    // Off: no pointer events at all (pointers in flight are released first).
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // The nearest object from `start` upwards with an enabled handler H; null when none.
    template <class H>
    static SceneObject* HandlerOf(SceneObject* start);
    // Calls every enabled handler H on that nearest object; answers the object, or null when none handled it.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* start, const std::function<void(H&)>& call);
    // Calls the handlers H on exactly this object.
    template <class H>
    static bool Execute(SceneObject* target, const std::function<void(H&)>& call);

    // The frame's pointer pass; the input phase calls it.
    static void Process();

private:
    // Runs `call` on each live, enabled component of the object, guarded; `call` answers whether it applied.
    static void CallHandlers(SceneObject& o, const std::function<bool(Component&)>& call);
};

template <class H>
SceneObject* EventSystem::HandlerOf(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent())
        for (auto& c : o->Components())
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

template <class H>
bool EventSystem::Execute(SceneObject* target, const std::function<void(H&)>& call) {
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
SceneObject* EventSystem::ExecuteHierarchy(SceneObject* start, const std::function<void(H&)>& call) {
    SceneObject* o = HandlerOf<H>(start);
    if (o) Execute<H>(o, call);
    return o;
}

// A component with a slot of callbacks for every pointer event kind; derive from it to add behaviour before or
// after the slots run.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public UpdateSelectedHandler {
public:
    using Slot = std::vector<std::function<void(PointerEventData&)>>;
    Slot onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit, onInitializePotentialDrag,
        onBeginDrag, onDrag, onEndDrag, onScroll, onSelect, onDeselect, onUpdateSelected;

    void OnPointerDown(PointerEventData& e) override { Run(onPointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(onPointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(onPointerClick, e); }
    void OnPointerEnter(PointerEventData& e) override { Run(onPointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(onPointerExit, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(onInitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(onBeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(onDrag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(onEndDrag, e); }
    void OnScroll(PointerEventData& e) override { Run(onScroll, e); }
    void OnSelect(PointerEventData& e) override { Run(onSelect, e); }
    void OnDeselect(PointerEventData& e) override { Run(onDeselect, e); }
    void OnUpdateSelected(PointerEventData& e) override { Run(onUpdateSelected, e); }

protected:
    static void Run(const Slot& slot, PointerEventData& e);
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
    using Handler = std::function<void(SceneObject&, PointerEventData&)>;
    Handler onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    // The object's listener, added when it has none.
    static EventListener& Get(SceneObject& object);

    void OnPointerDown(PointerEventData& e) override { Run(onDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(onUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(onClick, e); }
    void OnPointerEnter(PointerEventData& e) override { Run(onEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(onExit, e); }
    void OnSelect(PointerEventData& e) override { Run(onSelect, e); }
    void OnDeselect(PointerEventData&) override {}
    void OnUpdateSelected(PointerEventData& e) override { Run(onUpdateSelect, e); }

private:
    void Run(const Handler& h, PointerEventData& e);
};

}  // namespace zn
