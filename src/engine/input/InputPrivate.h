#pragma once
// Inside the input module: the event queue that the system pump and the injection calls both feed.
#include <string>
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

}  // namespace zn::input
