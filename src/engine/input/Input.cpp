/*
 * Turns a queue of input events into per-frame state for keys, mouse, touches, pads and text. Push
 * and the Inject calls only append to the queue; BeginFrame drops the last frame's edges and then
 * applies the queued events in order, so the answers of the device queries stay the same between
 * two calls. Mouse and pad buttons are also written as keys through SetKey, and the left mouse
 * button doubles as touch 0. The state is one shared static without a lock.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "engine/core/Check.h"
#include "engine/input/InputPrivate.h"

namespace zn {
namespace {

constexpr int kKeySlots = 1200;

// held is the level after the last event; down and up are edges that last until the next
// BeginFrame. A key tapped within one frame ends with held false and both edges set.
struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct Pad {
    int device = 0;
    std::string name;
    std::array<bool, Input::kPadButtonCount> held{};
    std::array<float, Input::kPadAxisCount> axes{};
};

struct State {
    std::deque<input::Event> queue;
    std::array<KeyState, kKeySlots> keys{};
    // A key pressed and released in one frame is listed twice, which does no harm: the list is
    // used to clear edges and to look for a down edge.
    std::vector<int> touchedKeys;  // keys with an edge this frame
    std::vector<Pad> pads;
    std::vector<Touch> touches;
    Vec2 mouse{0};
    // Set by the first mouse move or valid button event and not reset afterwards, not even when
    // focus is lost.
    bool mousePresent = false;
    std::array<bool, 3> mouseButtons{};
    Vec2 wheel{0};
    std::string text;
    bool textInput = false;
};

State& S() {
    static State s;
    return s;
}

// Checks the range, 0 to 1199, before a key is used as an index into keys.
int Slot(Key key) {
    const int v = static_cast<int>(key);
    if (v < 0 || v >= kKeySlots) Fail("key {} out of range", v);
    return v;
}

// Key, mouse button, pad button and focus changes all come through here, so an edge is recorded
// exactly when the level changes.
void SetKey(Key key, bool down) {
    if (key == Key::None) return;
    auto& s = S();
    KeyState& k = s.keys[Slot(key)];
    if (down == k.held) return;  // repeats and stray releases change nothing
    k.held = down;
    (down ? k.down : k.up) = true;
    s.touchedKeys.push_back(Slot(key));
}

// Skips touches released this frame, so an id can go up and down again within one frame. The list
// then holds two entries with that id, the released one first.
Touch* Find(int id) {
    for (auto& t : S().touches)
        if (t.id == id && !t.releasedThisFrame) return &t;
    return nullptr;
}

void TouchDown(int id, Vec2 p) {
    if (Find(id)) return;
    Touch t;
    t.id = id;
    t.position = p;
    t.phase = TouchPhase::Pressed;
    t.pressedThisFrame = true;
    S().touches.push_back(t);
}

void TouchMove(int id, Vec2 p) {
    Touch* t = Find(id);
    if (!t) return;
    // Adds up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10.
    t->delta += p - t->position;
    t->position = p;
    // A touch that began this frame stays Pressed even when it moves.
    if (t->phase == TouchPhase::Held) t->phase = TouchPhase::Moved;
}

// The entry stays in the list, marked as released, so that the game can see the end of the touch;
// the next BeginFrame removes it.
void TouchUp(int id, Vec2 p, bool canceled = false) {
    Touch* t = Find(id);
    if (!t) return;
    t->delta += p - t->position;
    t->position = p;
    t->phase = canceled ? TouchPhase::Cancelled : TouchPhase::Released;
    t->releasedThisFrame = true;
}

// The pointer leads into the pads vector and is no longer valid once a pad is added or removed.
Pad* FindPad(int device) {
    for (auto& p : S().pads)
        if (p.device == device) return &p;
    return nullptr;
}

// A pad button key is held while any pad holds that button.
void SetPadButton(Pad& pad, int button, bool down) {
    if (button < 0 || button >= Input::kPadButtonCount || pad.held[button] == down) return;
    // Stored before the scan below, which has to see the new value of this pad. If two pads hold
    // button 0 and one lets go, any stays true and SetKey sees no change.
    pad.held[button] = down;
    bool any = false;
    for (auto& p : S().pads) any = any || p.held[button];
    SetKey(input::PadButtonKey(button), any);
}

void Apply(const input::Event& e) {
    auto& s = S();
    std::visit(
        [&](const auto& ev) {
            using T = std::decay_t<decltype(ev)>;
            if constexpr (std::is_same_v<T, input::KeyEvent>) {
                SetKey(ev.key, ev.down);
            } else if constexpr (std::is_same_v<T, input::TextEvent>) {
                s.text += ev.utf8;
            } else if constexpr (std::is_same_v<T, input::MouseMoveEvent>) {
                s.mousePresent = true;
                s.mouse = ev.position;
                if (s.mouseButtons[0]) TouchMove(0, ev.position);
            } else if constexpr (std::is_same_v<T, input::MouseButtonEvent>) {
                if (ev.button < 0 || ev.button > 2) return;
                s.mousePresent = true;
                // Moves touch 0 while the button still counts as held, so a drag that ends at a
                // new position keeps that last stretch in its delta.
                if (ev.position != s.mouse && s.mouseButtons[0]) TouchMove(0, ev.position);
                s.mouse = ev.position;
                // A repeated state ends here, after the position has been taken over.
                if (s.mouseButtons[ev.button] == ev.down) return;
                s.mouseButtons[ev.button] = ev.down;
                SetKey(static_cast<Key>(static_cast<int>(Key::Mouse0) + ev.button), ev.down);
                if (ev.button == 0) ev.down ? TouchDown(0, ev.position) : TouchUp(0, ev.position);
            } else if constexpr (std::is_same_v<T, input::WheelEvent>) {
                s.wheel += ev.delta;
            } else if constexpr (std::is_same_v<T, input::TouchEvent>) {
                if (ev.id <= 0) return;  // 0 belongs to the mouse
                if (ev.kind == 0)
                    TouchDown(ev.id, ev.position);
                else if (ev.kind == 1)
                    TouchMove(ev.id, ev.position);
                else
                    TouchUp(ev.id, ev.position);
            } else if constexpr (std::is_same_v<T, input::PadAddedEvent>) {
                if (FindPad(ev.device)) return;
                Pad p;
                p.device = ev.device;
                p.name = ev.name;
                s.pads.push_back(std::move(p));
            } else if constexpr (std::is_same_v<T, input::PadRemovedEvent>) {
                Pad* p = FindPad(ev.device);
                if (!p) return;
                // A copy, since the erase below destroys the pad that p points to, and its held
                // buttons are needed afterwards.
                Pad gone = *p;
                std::erase_if(s.pads, [&](const Pad& x) { return x.device == ev.device; });
                // Buttons it held are released unless another pad still holds them.
                for (int b = 0; b < Input::kPadButtonCount; ++b)
                    if (gone.held[b]) {
                        bool any = false;
                        for (auto& q : s.pads) any = any || q.held[b];
                        if (!any) SetKey(input::PadButtonKey(b), false);
                    }
            } else if constexpr (std::is_same_v<T, input::PadButtonEvent>) {
                if (Pad* p = FindPad(ev.device)) SetPadButton(*p, ev.button, ev.down);
            } else if constexpr (std::is_same_v<T, input::PadAxisEvent>) {
                const int a = static_cast<int>(ev.axis);
                if (Pad* p = FindPad(ev.device); p && a >= 0 && a < Input::kPadAxisCount)
                    p->axes[a] = std::clamp(ev.value, -1.f, 1.f);
            } else if constexpr (std::is_same_v<T, input::FocusLostEvent>) {
                // Releasing through SetKey gives the game its up edges. Mouse and pad buttons are
                // keys as well, so this loop covers them.
                for (int k = 0; k < kKeySlots; ++k)
                    if (s.keys[k].held) SetKey(static_cast<Key>(k), false);
                for (auto& p : s.pads) {
                    // Without this, the next press of a button held at the loss of focus would
                    // look like a repeat in SetPadButton and be dropped.
                    p.held.fill(false);
                    p.axes.fill(0);
                }
                s.mouseButtons.fill(false);
                // Cancels touches where they are, so their delta does not change; the mouse's
                // touch 0 is among them.
                for (auto& t : s.touches)
                    if (!t.releasedThisFrame) TouchUp(t.id, t.position, true);
            }
        },
        e);
}

}  // namespace

namespace input {
void Push(Event event) { S().queue.push_back(std::move(event)); }

// Button 2 gives the key two after JoystickButton0. An unknown button gives Key::None, which
// SetKey ignores.
Key PadButtonKey(int button) {
    if (button < 0 || button >= Input::kPadButtonCount) return Key::None;
    return static_cast<Key>(static_cast<int>(Key::JoystickButton0) + button);
}
}  // namespace input

void Input::BeginFrame() {
    auto& s = S();
    // Old edges must go before new events are applied; the other way round, this frame's presses
    // would be wiped before anyone could read them.
    for (int k : s.touchedKeys) s.keys[k].down = s.keys[k].up = false;
    s.touchedKeys.clear();
    std::erase_if(s.touches, [](const Touch& t) { return t.releasedThisFrame; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Held;
        t.delta = Vec2(0);
        t.pressedThisFrame = false;
    }
    s.wheel = Vec2(0);
    s.text.clear();

    // Runs before the queue is taken, so what it pushes still counts for this frame, behind events
    // injected earlier.
    input::PumpSystemEvents();
    // Handlers of one event may not push more, but a copy keeps the walk safe either way.
    auto events = std::move(s.queue);
    // A moved-from deque is valid but its content is unspecified; clearing makes sure it starts
    // empty.
    s.queue.clear();
    for (auto& e : events) Apply(e);
}

Key Input::KeyFromName(std::string_view name) {
    Key k{};
    if (!ParseEnum(name, k) || !IsDefined(k)) Fail("unknown key name \"{}\"", name);
    return k;
}

bool Input::GetKey(Key key) {
    const KeyState& k = S().keys[Slot(key)];
    // The down edge counts too, so a tap that began and ended within one frame is still seen as
    // held for that frame.
    return k.held || k.down;
}
bool Input::GetKeyDown(Key key) { return S().keys[Slot(key)].down; }
bool Input::GetKeyUp(Key key) { return S().keys[Slot(key)].up; }
bool Input::GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
// Keys that were only released this frame are in the list as well, hence the check of down.
bool Input::AnyKeyDown() {
    for (int k : S().touchedKeys)
        if (S().keys[k].down) return true;
    return false;
}

std::vector<std::string> Input::PadNames() {
    std::vector<std::string> out;
    for (auto& p : S().pads) out.push_back(p.name);
    return out;
}

float Input::GetAxis(PadAxis axis) {
    const int a = static_cast<int>(axis);
    if (a < 0 || a >= kPadAxisCount) Fail("pad axis {} out of range", a);
    // The strongest deflection wins and keeps its sign: -0.8 on one pad and 0.5 on another give
    // -0.8. On a tie the pad added first wins; without pads the answer is 0.
    float best = 0;
    for (auto& p : S().pads)
        if (std::fabs(p.axes[a]) > std::fabs(best)) best = p.axes[a];
    return best;
}

float Input::GetAxis(std::string_view name) {
    PadAxis a{};
    if (!ParseEnum(name, a) || !IsDefined(a)) Fail("unknown pad axis \"{}\"", name);
    return GetAxis(a);
}

Vec2 Input::MousePosition() { return S().mouse; }
bool Input::MousePresent() { return S().mousePresent; }
// An unknown button is simply not held, whereas GetKey fails on a key out of range.
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && S().mouseButtons[button]; }
Vec2 Input::MouseWheel() { return S().wheel; }
const std::vector<Touch>& Input::Touches() { return S().touches; }
// Unlike Find, this also returns touches released this frame. The pointer must not be kept past
// the next BeginFrame, which changes the list.
const Touch* Input::FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.id == id) return &t;
    return nullptr;
}

const std::string& Input::TextInput() { return S().text; }
void Input::SetTextInputActive(bool active) {
    // The system is told only when the setting changes.
    if (S().textInput == active) return;
    S().textInput = active;
    input::SetSystemTextInput(active);
}
bool Input::TextInputActive() { return S().textInput; }

// Injected input passes through the same queue and rules as other events: it shows after the next
// BeginFrame, and a second down without an up between adds no edge.
void Input::InjectKey(Key key, bool down) { input::Push(input::KeyEvent{key, down}); }
void Input::InjectText(std::string utf8) { input::Push(input::TextEvent{std::move(utf8)}); }
void Input::InjectMouseMove(Vec2 position) { input::Push(input::MouseMoveEvent{position}); }
void Input::InjectMouseButton(int button, bool down, Vec2 position) {
    input::Push(input::MouseButtonEvent{button, down, position});
}
void Input::InjectWheel(Vec2 delta) { input::Push(input::WheelEvent{delta}); }
// The last value is the kind that Apply tells apart: 0 down, 1 move, 2 up. Ids of 0 or less are
// dropped there.
void Input::InjectTouchDown(int id, Vec2 position) { input::Push(input::TouchEvent{id, position, 0}); }
void Input::InjectTouchMove(int id, Vec2 position) { input::Push(input::TouchEvent{id, position, 1}); }
void Input::InjectTouchUp(int id, Vec2 position) { input::Push(input::TouchEvent{id, position, 2}); }
void Input::InjectPadAdded(int device, std::string name) { input::Push(input::PadAddedEvent{device, std::move(name)}); }
void Input::InjectPadRemoved(int device) { input::Push(input::PadRemovedEvent{device}); }
void Input::InjectPadButton(int device, int button, bool down) {
    input::Push(input::PadButtonEvent{device, button, down});
}
void Input::InjectPadAxis(int device, PadAxis axis, float value) {
    input::Push(input::PadAxisEvent{device, axis, value});
}
void Input::InjectFocusLost() { input::Push(input::FocusLostEvent{}); }

}  // namespace zn
