// The system's event pump: SDL events become queued input events once per frame.
#include <SDL.h>

#include <array>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputPrivate.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Systems.h"

namespace zn {
namespace ui {
void ProcessPointerEvents();  // the interface toolkit's part of the input phase
}

namespace input {
namespace {

// Runs of keys are mapped by offset, which works only while both SDL's codes and the Key values
// stay consecutive within each run. SDLK_c is 2 past SDLK_a, so it gives 97 + 2 = 99, Key::C.
// Codes outside the runs go through the table.
Key FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    // The keypad run starts at 1 because SDL places keypad 0 after keypad 9; keypad 0 is therefore
    // in the table.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Keypad1) + (k - SDLK_KP_1));
    // Built once, on the first key that reaches it, and only read afterwards.
    static const std::unordered_map<SDL_Keycode, Key> table = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_CLEAR, Key::Clear},
        {SDLK_RETURN, Key::Return},
        {SDLK_PAUSE, Key::Pause},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_QUOTE, Key::Quote},
        {SDLK_COMMA, Key::Comma},
        {SDLK_MINUS, Key::Minus},
        {SDLK_PERIOD, Key::Period},
        {SDLK_SLASH, Key::Slash},
        {SDLK_SEMICOLON, Key::Semicolon},
        {SDLK_EQUALS, Key::Equals},
        {SDLK_LEFTBRACKET, Key::LeftBracket},
        {SDLK_BACKSLASH, Key::Backslash},
        {SDLK_RIGHTBRACKET, Key::RightBracket},
        {SDLK_BACKQUOTE, Key::BackQuote},
        {SDLK_DELETE, Key::Delete},
        {SDLK_KP_0, Key::Keypad0},
        {SDLK_KP_PERIOD, Key::KeypadPeriod},
        {SDLK_KP_DIVIDE, Key::KeypadDivide},
        {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
        {SDLK_KP_MINUS, Key::KeypadMinus},
        {SDLK_KP_PLUS, Key::KeypadPlus},
        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_KP_EQUALS, Key::KeypadEquals},
        {SDLK_UP, Key::UpArrow},
        {SDLK_DOWN, Key::DownArrow},
        {SDLK_RIGHT, Key::RightArrow},
        {SDLK_LEFT, Key::LeftArrow},
        {SDLK_INSERT, Key::Insert},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_NUMLOCKCLEAR, Key::Numlock},
        {SDLK_CAPSLOCK, Key::CapsLock},
        {SDLK_SCROLLLOCK, Key::ScrollLock},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_MENU, Key::Menu},
        {SDLK_AC_BACK, Key::Escape},  // a phone's back key reads as Escape
    };
    // A lookup with find leaves the table unchanged for unmapped keys, which come out as
    // Key::None.
    auto it = table.find(k);
    return it == table.end() ? Key::None : it->second;
}

// A pad's button numbers, by the engine's button: -1 for a button the numbering leaves out.
using ButtonNumbers = std::array<int, SDL_CONTROLLER_BUTTON_MAX>;

// Builds a lookup table at compile time from (button, number) pairs, so a numbering can be written
// in any order and leave buttons out.
constexpr ButtonNumbers NumberButtons(std::initializer_list<std::pair<SDL_GameControllerButton, int>> numbers) {
    ButtonNumbers table{};
    // The zeros of the fresh array would read as button number 0, so every slot is first marked as
    // unnumbered.
    for (int& n : table) n = -1;
    for (const auto& [button, number] : numbers) table[button] = number;
    return table;
}

// The button numbering that the game's pad bindings were written for.
constexpr ButtonNumbers kCommonNumbers = NumberButtons({
    {SDL_CONTROLLER_BUTTON_A, 0},
    {SDL_CONTROLLER_BUTTON_B, 1},
    {SDL_CONTROLLER_BUTTON_X, 2},
    {SDL_CONTROLLER_BUTTON_Y, 3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
    {SDL_CONTROLLER_BUTTON_BACK, 6},
    {SDL_CONTROLLER_BUTTON_START, 7},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9},
    {SDL_CONTROLLER_BUTTON_GUIDE, 10},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 11},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 12},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 13},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 14},
});

// A pad's buttons numbered the way its own driver does, for the pads whose bindings were written so; the direction
// pad is read as two axes only.
constexpr ButtonNumbers kDriverNumbers = NumberButtons({
    {SDL_CONTROLLER_BUTTON_X, 0},
    {SDL_CONTROLLER_BUTTON_A, 1},
    {SDL_CONTROLLER_BUTTON_B, 2},
    {SDL_CONTROLLER_BUTTON_Y, 3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
    {SDL_CONTROLLER_BUTTON_BACK, 8},
    {SDL_CONTROLLER_BUTTON_START, 9},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 10},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 11},
    {SDL_CONTROLLER_BUTTON_GUIDE, 12},
});

// The bounds check covers button codes past the table, such as 255, which get -1 just like buttons
// left out of the numbering.
int ButtonNumber(const ButtonNumbers& numbers, Uint8 b) { return b < numbers.size() ? numbers[b] : -1; }

// Whether each pad uses the driver's numbering, by instance id. NumberPadControls writes it, and
// the entry goes when the pad is removed.
std::unordered_map<SDL_JoystickID, bool>& DriverNumbered() {
    static std::unordered_map<SDL_JoystickID, bool> d;
    return d;
}
// Uses find rather than [], so asking about an unknown pad adds no entry; such a pad gets the
// common numbering.
bool UsesDriverNumbering(SDL_JoystickID id) {
    auto it = DriverNumbered().find(id);
    return it != DriverNumbered().end() && it->second;
}
// The direction pad's held buttons per pad (up, down, left, right).
std::unordered_map<SDL_JoystickID, std::array<bool, 4>>& Dpads() {
    // A pad's entry is created on first access with all four directions released.
    static std::unordered_map<SDL_JoystickID, std::array<bool, 4>> d;
    return d;
}

// The open controller handles, by instance id. Each is opened when its pad is added and must be
// closed before its entry is erased.
std::unordered_map<SDL_JoystickID, SDL_GameController*>& Controllers() {
    static std::unordered_map<SDL_JoystickID, SDL_GameController*> c;
    return c;
}
// Trigger values are kept to build the combined trigger axis.
std::unordered_map<SDL_JoystickID, std::pair<float, float>>& Triggers() {
    // Left trigger first, right second; a new entry starts with both at 0.
    static std::unordered_map<SDL_JoystickID, std::pair<float, float>> t;
    return t;
}

// Pointers arrive in window points from the top left; the game sees render pixels from the bottom left, inside the
// letterboxed picture.
Vec2 WindowPoint(int x, int y) { return Window::WindowToRender({static_cast<float>(x), static_cast<float>(y)}); }

// Fingers arrive as fractions of the window.
Vec2 FingerPoint(uint32_t windowId, float x, float y) {
    int ww = 0, wh = 0;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &ww, &wh);
    // Without a usable window size the point is scaled by Window::Size() and flipped here, since
    // WindowToRender is not called on this path. With a height of 800, y = 0.25 from the top
    // becomes 600 from the bottom.
    if (ww <= 0 || wh <= 0) {
        const IVec2 size = Window::Size();
        return {x * static_cast<float>(size.x), (1.f - y) * static_cast<float>(size.y)};
    }
    return Window::WindowToRender({x * static_cast<float>(ww), y * static_cast<float>(wh)});
}

// Turns one raw axis reading into queued axis events, choosing the target axis by the pad's
// numbering. A trigger may queue a second event.
void Axis(SDL_JoystickID id, Uint8 axis, Sint16 raw) {
    // The raw range is lopsided, -32768 to 32767, so each side has its own divisor and both ends
    // land exactly on -1 and 1.
    const float v = raw >= 0 ? raw / 32767.f : raw / 32768.f;
    const bool driver = UsesDriverNumbering(id);
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            Push(PadAxisEvent{id, PadAxis::AxisX, v});
            break;
        // The sticks' vertical axes keep the pads' own sign: up is negative, as the pad bindings read them.
        case SDL_CONTROLLER_AXIS_LEFTY:
            Push(PadAxisEvent{id, PadAxis::AxisY, v});
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            Push(PadAxisEvent{id, driver ? PadAxis::Axis3 : PadAxis::Axis4, v});
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            Push(PadAxisEvent{id, driver ? PadAxis::Axis6 : PadAxis::Axis5, v});
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
            const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
            // Each event carries one trigger only, so the other's last value comes from here.
            auto& t = Triggers()[id];
            if (driver) {
                // Its triggers are buttons 6 and 7 as well as axes 4 and 5.
                const float before = left ? t.first : t.second;
                (left ? t.first : t.second) = v;
                Push(PadAxisEvent{id, left ? PadAxis::Axis4 : PadAxis::Axis5, v});
                // A button event is queued only when the value crosses 0.5: going from 0.3 to 0.6
                // presses, 0.6 to 0.9 queues nothing, and falling back to exactly 0.5 releases.
                // This needs the old value, read before it is overwritten.
                if ((before > 0.5f) != (v > 0.5f)) Push(PadButtonEvent{id, left ? 6 : 7, v > 0.5f});
                // Leaves before the combined axis is sent: in this numbering Axis3 is the right
                // stick, and the triggers would overwrite it.
                break;
            }
            (left ? t.first : t.second) = v;
            Push(PadAxisEvent{id, left ? PadAxis::Axis9 : PadAxis::Axis10, v});
            // Right minus left: left at 0.25 and right at 1 give 0.75, and both fully pulled
            // cancel to 0.
            Push(PadAxisEvent{id, PadAxis::Axis3, t.second - t.first});
            break;
        }
        default:
            break;
    }
}

// The direction pad as two axes: Axis6 across and Axis7 up, or Axis7 across and Axis8 up in the driver's numbering.
void DpadAxes(SDL_JoystickID id, Uint8 button, bool down) {
    // An event names one button, but an axis depends on two, so the held state of all four is kept
    // between events.
    auto& held = Dpads()[id];
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            held[0] = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            held[1] = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            held[2] = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            held[3] = down;
            break;
        default:
            // Called for every pad button; the others change no direction and queue nothing.
            return;
    }
    const bool driver = UsesDriverNumbering(id);
    auto f = [](bool b) { return b ? 1.f : 0.f; };
    // Opposite directions cancel. With left held, pressing right gives 1 - 1 = 0, and then letting
    // go of left gives 1. Both axes are sent on each change, even the one that stayed the same.
    Push(PadAxisEvent{id, driver ? PadAxis::Axis7 : PadAxis::Axis6, f(held[3]) - f(held[2])});
    Push(PadAxisEvent{id, driver ? PadAxis::Axis8 : PadAxis::Axis7, f(held[0]) - f(held[1])});
}

}  // namespace

// The name must match exactly, including case. Every pad gets an entry, and a second call for the
// same device replaces the first choice.
void NumberPadControls(int device, std::string_view name) { DriverNumbered()[device] = name == "Wireless Controller"; }

namespace {

// Handles one system event. Quitting, resizing and opening or closing pads take effect at once;
// input for the game is only queued through Push. Event types not listed are ignored.
void Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Runtime::RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED is sent for resizes by the user and by the program alike. It is applied
            // at once, so pointer events later in the queue are converted after the window knows
            // its new size.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Window::OnResized(e.window.data1, e.window.data2);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Push(FocusLostEvent{});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes the system repeat its key-down event; dropping the repeats leaves
            // one press per physical press.
            if (!e.key.repeat) Push(KeyEvent{FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT:
            // The text is copied into the event's own string, because SDL's event is overwritten
            // by the next poll.
            Push(TextEvent{e.text.text});
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. Letting them through would
            // make a finger move the mouse as well.
            if (e.motion.which != SDL_TOUCH_MOUSEID) Push(MouseMoveEvent{WindowPoint(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as finger events
            // SDL counts the middle button as 2 and the right as 3, the other way round from
            // Input. Further buttons get -1 and are dropped.
            const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                          : e.button.button == SDL_BUTTON_RIGHT  ? 1
                          : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                 : -1;
            if (b >= 0) Push(MouseButtonEvent{b, e.type == SDL_MOUSEBUTTONDOWN, WindowPoint(e.button.x, e.button.y)});
            break;
        }
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of smooth scrolling. When the system reports
            // flipped scrolling, the sign is turned back, so a flipped -1 is queued as 1.
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                Push(WheelEvent{Vec2(e.wheel.preciseX, e.wheel.preciseY) *
                                (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case: touches SDL makes from the mouse are dropped, since the mouse
            // already arrives through its own events.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const Vec2 p = FingerPoint(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
            // Finger ids are arbitrary; keep them positive and away from the mouse's 0.
            const int id = static_cast<int>((e.tfinger.fingerId & 0x3fffffff) + 1);
            // The last field is TouchEvent's kind. The masked id plus one lies between 1 and
            // 0x40000000, so it fits an int.
            Push(TouchEvent{id, p, e.type == SDL_FINGERDOWN ? 0 : e.type == SDL_FINGERMOTION ? 1 : 2});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event which is a device index, good only for opening the pad. The other
            // controller events carry the instance id, so that is fetched next and used as the key
            // everywhere.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::Warn("a gamepad could not be opened: {}", SDL_GetError());
                break;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            // The same pad can be announced twice. SDL counts opens of one controller, so this
            // close gives back only the extra one and the stored handle stays valid.
            if (Controllers().count(id)) {
                SDL_GameControllerClose(c);
                break;
            }
            Controllers()[id] = c;
            const char* name = SDL_GameControllerName(c);
            // The numbering is settled before any later button or axis event of this pad is
            // translated. SDL may return no name, which becomes an empty string and so the common
            // numbering.
            NumberPadControls(id, name ? name : "");
            Push(PadAddedEvent{id, name ? name : ""});
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const SDL_JoystickID id = e.cdevice.which;
            // A pad that failed to open has no handle here, yet its removal is still cleaned up
            // and queued below.
            if (auto it = Controllers().find(id); it != Controllers().end()) {
                SDL_GameControllerClose(it->second);
                Controllers().erase(it);
            }
            // A reconnected pad gets a new instance id, so entries left behind would never be used
            // again.
            Triggers().erase(id);
            Dpads().erase(id);
            DriverNumbered().erase(id);
            Push(PadRemovedEvent{id});
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const SDL_JoystickID id = e.cbutton.which;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // With the common numbering, direction pad up queues button 11 and also Axis7 = 1.
            // With the driver's it has no number, so only the axis event, on Axis8, is queued.
            const int b = ButtonNumber(UsesDriverNumbering(id) ? kDriverNumbers : kCommonNumbers, e.cbutton.button);
            if (b >= 0) Push(PadButtonEvent{id, b, down});
            DpadAxes(id, e.cbutton.button, down);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            Axis(e.caxis.which, e.caxis.axis, e.caxis.value);
            break;
        default:
            break;
    }
}

}  // namespace

void PumpSystemEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    // Pads are looked for only once a real event loop runs, so headless runs never touch devices.
    static bool padsReady = false;
    // The flag is set before the attempt, so a failure is logged once and not retried every frame.
    if (!padsReady) {
        padsReady = true;
        // Starting this subsystem makes SDL announce pads that are already plugged in, so they
        // take the same path as pads added later.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warn("gamepads unavailable: {}", SDL_GetError());
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
}

void SetSystemTextInput(bool active) {
    // Text input belongs to SDL's video subsystem; without it, as in a headless run, the request
    // is ignored.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace input

namespace systems {
// The order matters: BeginFrame applies the queued events first, so the interface toolkit works
// from this frame's input and not the last one's.
void PointerAndKeys() {
    Input::BeginFrame();
    ui::ProcessPointerEvents();
}
}  // namespace systems
}  // namespace zn
