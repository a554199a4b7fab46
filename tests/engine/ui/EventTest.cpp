/*
 * Checks how touches and the mouse become events on interface objects: who receives them, in what
 * order, and what counts as a click. Small handler components and listener slots write what they
 * get into a list owned by the test, which is then compared whole. Buttons are checked through
 * their pressed state, tint and click count. The later tests ask for raycasts directly, to show
 * which objects can be hit before any event is sent.
 */
#include "UiFixture.h"
#include "engine/ui/Events.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

using namespace zn;
using test::UiTest;

namespace {

// Writes every event it gets into a shared journal as "name:kind".
struct Journal : PointerTrigger {
    // The list belongs to the test and must outlive the component's events; while it is null
    // nothing is written.
    std::vector<std::string>* out = nullptr;
    void Note(const char* kind) {
        if (out) out->push_back(Owner().Name() + ":" + kind);
    }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    // Hovering is overridden to write nothing, so the expected lists hold only presses, clicks and
    // drags.
    void OnPointerEnter(PointerEvent&) override {}
    void OnPointerExit(PointerEvent&) override {}
};

// Presses and clicks only.
struct Clicks : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    std::vector<std::string>* out = nullptr;
    void OnPointerDown(PointerEvent&) override { out->push_back(Owner().Name() + ":down"); }
    void OnPointerUp(PointerEvent&) override { out->push_back(Owner().Name() + ":up"); }
    void OnPointerClick(PointerEvent&) override { out->push_back(Owner().Name() + ":click"); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(UiTest, EventGoesToTheNearestAncestorThatHandlesIt) {
    Lines log;
    SceneObject& outer = Box("outer", {500, 500}, {400, 400});
    SceneObject& middle = Box(outer, "middle", {200, 200}, {300, 300});
    SceneObject& inner = Box(middle, "inner", {150, 150}, {100, 100});
    outer.AddComponent<Clicks>().out = &log;
    middle.AddComponent<Clicks>().out = &log;
    (void)inner;
    // All three boxes are centred on this point. The search climbs from inner, stops at middle and
    // leaves outer without any event, since an event is handled once and not passed on.
    Tap({500, 500});  // on inner, which handles nothing
    EXPECT_EQ(log, (Lines{"middle:down", "middle:up", "middle:click"}));
}

TEST_F(UiTest, DragAndReleaseGoToThePressedObjectWherever) {
    Lines log;
    SceneObject& a = Box("a", {200, 200}, {100, 100});
    SceneObject& b = Box("b", {800, 200}, {100, 100});
    a.AddComponent<Journal>().out = &log;
    b.AddComponent<Journal>().out = &log;
    Down(1, {200, 200});
    Move(1, {500, 200});
    Move(1, {800, 200});
    Up(1, {800, 200});
    // The first move sends both begin and drag. On release, up comes before end, there is no
    // click, and b gets nothing although the finger was lifted over it.
    EXPECT_EQ(log, (Lines{"a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:end"}));
}

TEST_F(UiTest, ClickNeedsTheReleaseOnThePressedObject) {
    // Moving a few pixels within the pressed object still counts as a click. Leaving it loses the
    // click but not the up event, so a handler can count on each down being followed by an up.
    const struct {
        Vec2 release;
        Lines want;
    } cases[] = {
        {{205, 195}, {"a:down", "a:up", "a:click"}},
        {{800, 200}, {"a:down", "a:up"}},   // released over b: b gets nothing
        {{1500, 900}, {"a:down", "a:up"}},  // released over nothing
    };
    SceneObject& a = Box("a", {200, 200}, {100, 100});
    SceneObject& b = Box("b", {800, 200}, {100, 100});
    Lines log;
    a.AddComponent<Clicks>().out = &log;
    b.AddComponent<Clicks>().out = &log;
    for (const auto& [release, want] : cases) {
        // The components keep writing to the same list, so each case starts with it empty.
        log.clear();
        Down(1, {200, 200});
        Move(1, release);
        Up(1, release);
        EXPECT_EQ(log, want) << release.x;
    }
}

TEST_F(UiTest, TwoFingersHoldTwoButtonsAndADraggedOffFingerStillReleases) {
    SceneObject& a = Box("a", {200, 200}, {100, 100});
    SceneObject& b = Box("b", {800, 200}, {100, 100});
    auto& ba = a.AddComponent<Button>();
    auto& bb = b.AddComponent<Button>();
    int clicksA = 0, clicksB = 0;
    ba.onClick.Listen([&] { ++clicksA; });
    bb.onClick.Listen([&] { ++clicksB; });

    // Both touches are injected before one frame runs, so the two presses have to be told apart by
    // finger within the same frame.
    Input::InjectTouchDown(1, {200, 200});
    Input::InjectTouchDown(2, {800, 200});
    Runtime::Frame();
    EXPECT_TRUE(ba.IsPressed());
    EXPECT_TRUE(bb.IsPressed());
    EXPECT_EQ(ba.State(), SelectionState::Pressed);
    EXPECT_EQ(a.GetComponent<Image>()->Tint(), ba.pressedColor);
    EXPECT_EQ(a.GetComponent<Image>()->GetColor(), Color::White());  // the colour the game set stays

    Move(1, {500, 600});  // off a
    // Dragging off does not end the press; the finger still belongs to a until it is lifted. The
    // release then clears the pressed state without a click.
    EXPECT_TRUE(ba.IsPressed());
    Up(1, {500, 600});
    EXPECT_FALSE(ba.IsPressed());
    EXPECT_EQ(a.GetComponent<Image>()->Tint(), ba.normalColor);
    // Changing a while the second finger is still down must not disturb b's press.
    ba.SetInteractable(false);
    EXPECT_EQ(a.GetComponent<Image>()->Tint(), ba.disabledColor);
    EXPECT_TRUE(bb.IsPressed());
    EXPECT_EQ(clicksA, 0);

    Up(2, {800, 200});
    EXPECT_FALSE(bb.IsPressed());
    EXPECT_EQ(clicksB, 1);
}

// A mouse button and a finger pressed in the same frame hold separate buttons, and releasing the
// mouse leaves the finger's press alone.
TEST_F(UiTest, MouseCountsAsOnePointerBesideFingers) {
    SceneObject& a = Box("a", {200, 200}, {100, 100});
    SceneObject& b = Box("b", {800, 200}, {100, 100});
    auto& ba = a.AddComponent<Button>();
    auto& bb = b.AddComponent<Button>();
    Input::InjectMouseButton(0, true, {200, 200});
    Input::InjectTouchDown(4, {800, 200});
    Runtime::Frame();
    EXPECT_TRUE(ba.IsPressed());
    EXPECT_TRUE(bb.IsPressed());
    EXPECT_EQ(ba.State(), SelectionState::Pressed);
    Input::InjectMouseButton(0, false, {200, 200});
    Runtime::Frame();
    // The mouse still hovers over a after its release; the finger's press selected b.
    EXPECT_EQ(ba.State(), SelectionState::Highlighted);
    EXPECT_TRUE(bb.IsPressed());
}

TEST_F(UiTest, RaycastsRespectOrderHitFlagsGroupsAndClipping) {
    SceneObject& back = Box("back", {500, 500}, {400, 400});
    SceneObject& front = Box("front", {500, 500}, {100, 100});
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &front);  // drawn later, hit first

    front.GetComponent<Image>()->catchesPointer = false;
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &back);
    front.GetComponent<Image>()->catchesPointer = true;

    // A group that does not block makes its object transparent to the pointer, as the image's own
    // flag did above, so the hit falls through to back.
    auto& group = front.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &back);
    group.blocksRaycasts = true;

    // A canvas sorted in front wins over one behind, whatever the creation order.
    SceneObject& overlayObject = SceneObject::Create("overlay");
    auto& overlay = overlayObject.AddComponent<Canvas>();
    SceneObject& top = Box(overlayObject, "top", {500, 500}, {50, 50});
    // The overlay is created last, yet a negative order puts it behind the fixture's canvas, so
    // front is hit before top.
    overlay.sortingOrder = -1;
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &front);
    overlay.sortingOrder = 5;
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &top);
    // RaycastAll lists each object under the point from front to back: first by canvas order, then
    // by drawing order within a canvas.
    EXPECT_EQ(UiEvents::RaycastAll({500, 500}), (std::vector<SceneObject*>{&top, &front, &back}));

    // A canvas whose camera is off neither draws nor catches the pointer.
    SceneObject& camera = SceneObject::Create("camera");
    // The canvas's camera slot accepts this component, so a PointerTrigger can take the camera's
    // place; what matters here is whether it is enabled.
    auto& cameraComponent = camera.AddComponent<PointerTrigger>();
    overlay.renderMode = CanvasRenderMode::CameraView;
    overlay.camera = &cameraComponent;
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &top);
    cameraComponent.SetEnabled(false);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &front);
}

TEST_F(UiTest, ScrollViewClipsWhatLiesOutsideItsViewport) {
    SceneObject& view = Box("view", {500, 500}, {200, 200});
    auto& scroll = view.AddComponent<ScrollRect>();
    // Child positions count from the parent's lower left corner. The view starts at (400, 400), so
    // content is centred at y 400 + 300 = 700 and reaches from 400 to 1000, far above the view's
    // top edge at 600.
    SceneObject& content = Box(view, "content", {100, 300}, {200, 600}, false);
    scroll.content = &UiRect::Of(content);
    SceneObject& inside = Box(content, "inside", {100, 100}, {100, 100});
    SceneObject& outside = Box(content, "outside", {100, 450}, {100, 100});
    // The view spans y 400..600 on screen; inside sits at 450..550 and outside at 800..900.
    EXPECT_EQ(UiEvents::RaycastTop({500, 850}), nullptr);
    EXPECT_EQ(UiEvents::RaycastTop({500, 500}), &inside);
    (void)outside;
}

TEST_F(UiTest, ListenerSlotsGetTheObjectAndTheEvent) {
    SceneObject& a = Box("a", {200, 200}, {100, 100});
    Lines log;
    auto& l = EventListener::Get(a);
    // Get returns the listener already on the object, so slots filled in different places end up
    // on the same one instead of replacing each other.
    EXPECT_EQ(&EventListener::Get(a), &l);
    l.onDown = [&](SceneObject& o, PointerEvent& e) {
        log.push_back(o.Name() + ":down:" + std::to_string(e.pointerId));
    };
    l.onUp = [&](SceneObject& o, PointerEvent&) { log.push_back(o.Name() + ":up"); };
    l.onClick = [&](SceneObject& o, PointerEvent&) { log.push_back(o.Name() + ":click"); };
    // The finger's number reaches the handler as the event's pointerId, hence the 3 in the first
    // line.
    Down(3, {200, 200});
    Up(3, {200, 200});
    EXPECT_EQ(log, (Lines{"a:down:3", "a:up", "a:click"}));
}

TEST_F(UiTest, FailingHandlerIsLoggedAndEventsGoOn) {
    log.Expect("boom");
    SceneObject& a = Box("a", {200, 200}, {100, 100});
    auto& l = EventListener::Get(a);
    int clicks = 0;
    // The exception from the down handler must not cancel the press: the same tap still has to
    // deliver its click.
    l.onDown = [](SceneObject&, PointerEvent&) { throw Error("boom"); };
    l.onClick = [&](SceneObject&, PointerEvent&) { ++clicks; };
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Saw("boom"));
}

TEST_F(UiTest, FocusLossReleasesPressedButtonsWithoutAClick) {
    auto& button = Box("a", {200, 200}, {100, 100}).AddComponent<Button>();
    int clicks = 0;
    button.onClick.Listen([&] { ++clicks; });
    Down(1, {200, 200});
    // A finger and the mouse now hold the same button, so losing focus has to let go of both
    // before it stops being pressed.
    Input::InjectMouseButton(0, true, {200, 200});
    Runtime::Frame();
    ASSERT_TRUE(button.IsPressed());
    Input::InjectFocusLost();
    Runtime::Frame();
    EXPECT_FALSE(button.IsPressed());
    // Both pointers were still over the button, where an ordinary release would have clicked;
    // losing focus must not count as one.
    EXPECT_EQ(clicks, 0);
}
