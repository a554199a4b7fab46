/*
 * Turns the state of keys and pads into changes in TouchManager's input table. Feed reads and
 * merges the bindings of each code in the plan, compares the result with what codes_ remembers
 * from the last frame and queues the presses and releases. A second pass then writes at most one
 * queued change per code.
 */
#include "Model/Logic/input/KeyBindingFeed.h"

#include <set>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Model::Logic {

using Entity::InputCode;
using Entity::KeyPressType;
using InstanceModel::InputItem;
using InstanceModel::InputType;

namespace {

// What one binding did this frame: down at some point, and still down at its end.
struct Reading {
    bool down = false;
    bool held = false;
};

Reading ReadKey(zn::Key key) {
    const bool down = zn::Input::GetKey(key);
    // A key that went up this frame while GetKey is still true gives {true, false}, which lets
    // Feed notice a tap that began and ended within the frame.
    return {down, down && !zn::Input::GetKeyUp(key)};
}

Reading Read(const InputItem& item) {
    switch (item.Type) {
        case InputType::Key:
            return ReadKey(item.KeyCode);
        case InputType::Button:
            return ReadKey(zn::Input::KeyFromName(item.Name));
        case InputType::Axis: {
            const float v = zn::Input::GetAxis(item.Name);
            // An axis at -0.6 counts only for an inverted binding; exactly 0.5 already counts for
            // a plain one. A single sample cannot show a tap, so both fields get the same value.
            const bool on = item.Invert ? v <= -KeyBindingFeed::kAxisThreshold : v >= KeyBindingFeed::kAxisThreshold;
            return {on, on};
        }
    }
    return {};
}

// A binding whose name the platform does not know is left out, with one line in the log per name.
Reading ReadGuarded(const InputItem& item) {
    static std::set<std::string> reported;
    try {
        return Read(item);
    } catch (const std::exception& e) {
        if (reported.insert(item.Name).second) zn::Log::Warn("the binding \"{}\" is left out: {}", item.Name, e.what());
        return {};
    }
}

}  // namespace

void KeyBindingFeed::Feed() {
    for (auto& [code, state] : codes_) state.seen = false;

    if (const auto& status = DAL::OtherStatusManager::Instance().OtherStatus) {
        for (const auto& mapping : status->KeyCodeList) {
            if (!mapping || !mapping->InputList) continue;
            Reading code;
            for (const auto& item : *mapping->InputList) {
                if (!item) continue;
                const Reading r = ReadGuarded(*item);
                // One binding is enough to hold the code: going from a key to a pad button without
                // a gap writes no Up.
                code.down = code.down || r.down;
                code.held = code.held || r.held;
            }
            CodeState& state = codes_[static_cast<int>(mapping->Code)];
            state.seen = true;
            // A tap from rest reads {true, false} and passes both tests, queueing Down and then
            // Up. A longer press reads {true, true} first and queues only Down; its Up follows
            // when no binding is held any more.
            if (!state.physicallyHeld && code.down) state.queue.push_back(KeyPressType::Down);
            if ((state.physicallyHeld || code.down) && !code.held) state.queue.push_back(KeyPressType::Up);
            state.physicallyHeld = code.held;
        }
    }
    for (auto& [code, state] : codes_) {
        // A code that left the bindings (another plan, or no record) is released.
        if (!state.seen) {
            // Drops a press not yet written, so a code that is gone cannot go down late. Up is
            // queued only if the last write was Down, so the release is written once.
            state.queue.clear();
            if (state.written) state.queue.push_back(KeyPressType::Up);
            state.physicallyHeld = false;
        }
        if (state.queue.empty()) continue;
        const KeyPressType next = state.queue.front();
        state.queue.pop_front();
        TouchManager::SetTouch(static_cast<InputCode>(code), next);
        state.written = next == KeyPressType::Down;
    }
}

}  // namespace Model::Logic
