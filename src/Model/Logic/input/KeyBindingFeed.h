#pragma once
// Keys and pads drive the same input codes as the touch controls: once per frame the bindings of the active input
// plan are read and each code whose bindings went down is written Down, each whose bindings all went up is written
// Up. Only changes are written, so a touch control and a key on the same code do not fight each frame.
//
// A press and release within one frame is written Down now and Up in the next frame, so that no reader misses it.
// Losing the window's focus releases every key, button and axis, which writes Up for every code the feed held.
#include <deque>
#include <unordered_map>

#include "Model/Entity/KeyPressType.h"

namespace Model::Logic {

class KeyBindingFeed {
public:
    // A pad axis counts as pressed beyond this much of its travel in the bound direction.
    static constexpr float kAxisThreshold = 0.5f;

    // Called once per frame by the input table's end-of-frame step, after the table aged.
    static void Feed();

private:
    struct CodeState {
        bool physicallyHeld = false;  // some binding was down at the end of the last frame
        bool written = false;         // the feed's last write was Down
        bool seen = false;            // bound in the plan this frame
        // Presses and releases not yet written, one written per frame, so a tap shows as Down, then Up.
        std::deque<Entity::KeyPressType> queue;
    };
    static inline std::unordered_map<int, CodeState> codes_;
};

}  // namespace Model::Logic
