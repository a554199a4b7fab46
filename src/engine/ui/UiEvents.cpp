/*
 * Turns touches, the mouse and its wheel into handler calls on scene objects. Process runs one
 * frame: it updates the canvases, aims each pointer at the front-most graphic under it, and from
 * that hit sends enter, exit, press, drag, release and scroll calls. The pointers, the selection
 * and the enabled flag live in one static state that the functions here share. Handlers may change
 * the scene while they run, so hover chains and component lists are copied into Refs before they
 * are walked.
 */
#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiPrivate.h"
#include "engine/ui/Visual.h"

namespace zn {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Pointers are keyed by touch id, with 0 for the mouse. A map keeps references to its entries
// valid while others are added or erased, which the functions holding a PointerEvent& across
// handler calls rely on.
struct EventState {
    std::map<int, PointerEvent> pointers;
    Ref<SceneObject> selected;
    bool selecting = false;
    float dragThreshold = 10;
    bool enabled = true;
    bool releaseAll = false;
};

EventState& E() {
    static EventState e;
    return e;
}

// The object first, then its ancestors up to the root; empty for null.
std::vector<Ref<SceneObject>> ChainOf(SceneObject* o) {
    std::vector<Ref<SceneObject>> out;
    for (; o; o = o->Parent()) out.emplace_back(o);
    return out;
}

bool Holds(const std::vector<Ref<SceneObject>>& v, const Ref<SceneObject>& r) {
    return std::find(v.begin(), v.end(), r) != v.end();
}

// Tells only the objects whose hover state changed. Moving from button A to button B in the same
// panel P compares {A, P} with {B, P}: A gets the exit, B the enter, and P hears nothing.
void EnterAndExit(PointerEvent& d, SceneObject* enter) {
    // A null target still goes on while the hovered list is not empty: the hovered object may be
    // gone while its ancestors are still waiting for their exit.
    if (d.hoverTarget.Get() == enter && (enter || d.hovered.empty())) return;
    auto chain = ChainOf(enter);
    const auto old = d.hovered;
    // Stored before any handler runs, so that handlers already see the new hover state in the
    // event.
    d.hovered = chain;
    d.hoverTarget = enter;
    for (auto& h : old)
        if (h && !Holds(chain, h))
            UiEvents::SendTo<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    for (auto& n : chain)
        if (n && !Holds(old, n))
            UiEvents::SendTo<PointerEnterHandler>(n.Get(), [&](PointerEnterHandler& x) { x.OnPointerEnter(d); });
}

void Press(PointerEvent& d, SceneObject* hit) {
    d.down = true;
    d.mayClick = true;
    d.dragging = false;
    d.delta = Vec2(0);
    d.pressPosition = d.position;
    d.pressHit = hit;

    // When no select handler is found this is null, and the press clears the selection.
    SceneObject* selectable = UiEvents::FindHandler<SelectHandler>(hit);
    if (selectable != UiEvents::Selected()) UiEvents::SetSelected(selectable);

    SceneObject* pressed =
        UiEvents::SendUpward<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not presses still becomes the press target, because
    // Release clicks only when the click handler it finds is that same target.
    if (!pressed) pressed = UiEvents::FindHandler<PointerClickHandler>(hit);

    const double now = Time::UnscaledNow();
    if (pressed && d.pressTarget.Get() == pressed && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pressTarget = pressed;
    d.pressedHit = hit;
    // Only a candidate so far: Drag begins the drag once the pointer has moved far enough.
    d.dragTarget = UiEvents::FindHandler<DragHandler>(hit);
    if (d.dragTarget)
        UiEvents::SendTo<DragPendingHandler>(d.dragTarget.Get(), [&](DragPendingHandler& h) { h.OnDragPending(d); });
}

void Drag(PointerEvent& d) {
    if (!d.down || !d.dragTarget) return;
    if (!d.dragging) {
        // Measured from the press, not from the last frame, so slow movement adds up. With the
        // threshold at 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 away.
        // Once dragging, the distance no longer matters.
        if (glm::length(d.position - d.pressPosition) < E().dragThreshold) return;
        UiEvents::SendTo<BeginDragHandler>(d.dragTarget.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag that another object takes ends the press: no click follows.
        if (d.pressTarget != d.dragTarget) {
            UiEvents::SendTo<PointerUpHandler>(d.pressTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
            d.mayClick = false;
            // Cleared so that Release does not send this object a second pointer up.
            d.pressTarget = nullptr;
            d.pressedHit = nullptr;
        }
    }
    // The target is tested again because the handlers called above may have destroyed it.
    if (d.delta != Vec2(0) && d.dragTarget)
        UiEvents::SendTo<DragHandler>(d.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(d); });
}

void Release(PointerEvent& d, SceneObject* hit) {
    // A pointer that only hovers passes through here without effect, so callers need not check.
    if (!d.down) return;
    UiEvents::SendTo<PointerUpHandler>(d.pressTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    SceneObject* clickHandler = UiEvents::FindHandler<PointerClickHandler>(hit);
    if (d.pressTarget && d.pressTarget.Get() == clickHandler && d.mayClick)
        UiEvents::SendTo<PointerClickHandler>(clickHandler, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragTarget && d.dragging)
        UiEvents::SendTo<EndDragHandler>(d.dragTarget.Get(), [&](EndDragHandler& h) { h.OnEndDrag(d); });
    // The press state is cleared last, so that the up, click and end drag handlers can still read
    // it.
    d.down = false;
    d.dragging = false;
    d.mayClick = false;
    d.pressTarget = nullptr;
    d.pressedHit = nullptr;
    d.dragTarget = nullptr;
}

void Aim(PointerEvent& d, Vec2 position) {
    // Must come before the position is overwritten. Going from (100, 50) to (104, 50) gives a
    // delta of (4, 0).
    d.delta = position - d.position;
    d.position = position;
    SceneObject* hit = UiEvents::RaycastTop(position);
    d.hit = hit;
    EnterAndExit(d, hit);
}

void ProcessTouch(const Touch& t) {
    // Asked before the lookup below, which inserts the entry.
    const bool isNew = !E().pointers.count(t.id);
    PointerEvent& d = E().pointers[t.id];
    d.pointerId = t.id;
    if (t.pressedThisFrame) {
        // The press happened where the touch started this frame.
        const Vec2 start = t.position - t.delta;
        // Without this the first delta would be measured from the default position of a fresh
        // entry rather than from the touch.
        if (isNew) d.position = start;
        Aim(d, start);
        Press(d, d.hit.Get());
    }
    // A touch that starts and moves in one frame is aimed twice, first at its start for the press
    // and then at its end for the drag. One that starts and stays still needs only the first.
    if (!t.pressedThisFrame || t.delta != Vec2(0)) {
        Aim(d, t.position);
        Drag(d);
    }
    // Comes after the press and the move, so a tap that begins and ends within one frame still
    // gets both halves, and the release uses the final hit.
    if (t.releasedThisFrame) {
        // A touch the system took away (the window lost the focus) lets go without clicking.
        if (t.phase == TouchPhase::Cancelled) d.mayClick = false;
        Release(d, d.hit.Get());
        // A finger that lifts is over nothing any more; the mouse stays where it is.
        if (t.id != 0) {
            EnterAndExit(d, nullptr);
            // The reference d dangles from here on; nothing below may use it.
            E().pointers.erase(t.id);
        }
    }
}

}  // namespace

void UiEvents::CallHandlers(SceneObject& o, const std::function<bool(Component&)>& call) {
    std::vector<Ref<Component>> targets;
    for (auto& c : o.Components())
        if (!c->IsDestroyed()) targets.emplace_back(c.get());
    // Each component is checked again just before its call, since an earlier handler may have
    // destroyed or disabled it. The answer of the call is not used.
    for (auto& r : targets) {
        Component* c = r.Get();
        if (!c || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        Runtime::Guard("pointer event", [&] { call(*c); });
    }
}

std::vector<SceneObject*> UiEvents::RaycastAll(Vec2 screen) {
    std::vector<SceneObject*> out;
    auto canvases = Canvas::ShownRoots();
    std::vector<UiItem> items;
    // Canvases and their items come back to front, so both are walked in reverse to put the
    // front-most object first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        items.clear();
        ui::CollectItems(**it, items);
        for (auto i = items.rbegin(); i != items.rend(); ++i) {
            if (!i->graphic || !i->graphic->catchesPointer || !i->blocksRaycasts) continue;
            if (i->state.clipped && !ui::Contains(i->state.clip, screen)) continue;
            if (!i->graphic->HitsScreenPoint(screen)) continue;
            SceneObject* o = &i->graphic->Owner();
            // An object with several graphics under the point is listed once, at its front-most
            // place.
            if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
        }
    }
    return out;
}

SceneObject* UiEvents::RaycastTop(Vec2 screen) {
    auto all = RaycastAll(screen);
    return all.empty() ? nullptr : all.front();
}

// The result points into the shared map and is valid only until that pointer is erased, as happens
// when a finger lifts.
const PointerEvent* UiEvents::Pointer(int pointerId) {
    auto it = E().pointers.find(pointerId);
    return it == E().pointers.end() ? nullptr : &it->second;
}

SceneObject* UiEvents::Selected() { return E().selected.Get(); }

void UiEvents::SetSelected(SceneObject* object) {
    auto& e = E();
    // Calls made by the select and deselect handlers are ignored while a change is under way, so
    // two objects cannot keep taking the selection from each other.
    if (e.selecting || e.selected.Get() == object) return;
    e.selecting = true;
    PointerEvent data;
    SceneObject* old = e.selected.Get();
    e.selected = object;
    SendTo<SelectHandler>(old, [&](SelectHandler& h) { h.OnDeselect(data); });
    SendTo<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(data); });
    e.selecting = false;
}

void UiEvents::SetEnabled(bool enabled) {
    // Only notes the request. The next Process lets the pointers go, even if the events have been
    // enabled again by then.
    if (!enabled && E().enabled) E().releaseAll = true;
    E().enabled = enabled;
}
bool UiEvents::Enabled() { return E().enabled; }

void UiEvents::Process() {
    auto& e = E();
    Canvas::UpdateAll();
    // Handled before the enabled test, otherwise disabling would leave objects pressed and
    // hovered.
    if (e.releaseAll) {
        e.releaseAll = false;
        for (auto& [id, d] : e.pointers) {
            Release(d, nullptr);
            EnterAndExit(d, nullptr);
        }
        e.pointers.clear();
    }
    if (!e.enabled) return;

    std::vector<int> seen;
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& t : touches) {
        seen.push_back(t.id);
        ProcessTouch(t);
    }
    // The mouse hovers without a button.
    if (Input::MousePresent() && std::find(seen.begin(), seen.end(), 0) == seen.end()) {
        seen.push_back(0);
        PointerEvent& d = e.pointers[0];
        d.pointerId = 0;
        Aim(d, Input::MousePosition());
    }
    // Pointers not reported this frame are released over nothing, leave what they hovered and are
    // dropped.
    for (auto it = e.pointers.begin(); it != e.pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        Release(it->second, nullptr);
        EnterAndExit(it->second, nullptr);
        it = e.pointers.erase(it);
    }

    const Vec2 wheel = Input::MouseWheel();
    if (wheel != Vec2(0) && e.pointers.count(0)) {
        PointerEvent& d = e.pointers[0];
        // Set only while the scroll is sent, so that later events of this pointer carry no old
        // wheel movement.
        d.scrollDelta = wheel;
        SendUpward<ScrollHandler>(d.hit.Get(), [&](ScrollHandler& h) { h.OnScroll(d); });
        d.scrollDelta = Vec2(0);
    }

    if (SceneObject* sel = e.selected.Get()) {
        PointerEvent data;
        SendTo<UpdateSelectedHandler>(sel, [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

// ---- Listeners ----

void PointerTrigger::Run(const Slot& slot, PointerEvent& e) {
    const Slot copy = slot;  // NOLINT(performance-unnecessary-copy-initialization): a callback may change the slot
    for (auto& fn : copy)
        if (fn) Runtime::Guard("event trigger", [&] { fn(e); });
}

EventListener& EventListener::Get(SceneObject& object) {
    if (auto* l = object.GetComponent<EventListener>()) return *l;
    return object.AddComponent<EventListener>();
}

void EventListener::Run(const Handler& h, PointerEvent& e) {
    if (!h) return;
    // The handler may replace itself while running, which would destroy the function being
    // executed; the copy keeps it alive.
    const Handler copy = h;
    copy(Owner(), e);
}

namespace ui {
void ProcessPointerEvents() { UiEvents::Process(); }
}  // namespace ui

}  // namespace zn
