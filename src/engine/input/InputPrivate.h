#pragma once
// Inside the input module: the event queue that the system pump and the injection calls both feed.
#include <string>
#include <string_view>
#include <variant>

#include "engine/input/Input.h"

namespace zn::input {

struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string utf8;
};
struct MouseMoveEvent {
    Vec2 position;
};
struct MouseButtonEvent {
    int button;
    bool down;
    Vec2 position;
};
struct WheelEvent {
    Vec2 delta;
};
struct TouchEvent {
    int id;
    Vec2 position;
    int kind;  // 0 down, 1 move, 2 up
};
struct PadAddedEvent {
    int device;
    std::string name;
};
struct PadRemovedEvent {
    int device;
};
struct PadButtonEvent {
    int device;
    int button;
    bool down;
};
struct PadAxisEvent {
    int device;
    PadAxis axis;
    float value;
};
struct FocusLostEvent {};

using Event = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, PadAddedEvent,
                           PadRemovedEvent, PadButtonEvent, PadAxisEvent, FocusLostEvent>;

void Push(Event event);
// Moves system events into the queue; does nothing while the system's event loop is not running.
void PumpSystemEvents();
void SetSystemTextInput(bool active);
// The pad's Key for a button index, or None past the named buttons.
Key PadButtonKey(int button);
// Chooses how a pad's buttons and axes are numbered, by its name: a "Wireless Controller" as its own driver does
// (face buttons west, south, east, north as 0 to 3, the triggers also buttons 6 and 7 and axes 4 and 5, share
// and options 8 and 9, the right stick Axis3 across and Axis6 down, the direction pad Axis7 across and Axis8 up),
// every other pad the common way (south, east, west, north, back 6, start 7, the right stick Axis4/Axis5, the
// triggers together Axis3, the direction pad Axis6/Axis7). Done when the system adds the pad.
void NumberPadControls(int device, std::string_view name);

}  // namespace zn::input
