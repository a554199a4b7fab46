/*
 * Writes, reads and ages the press states of the input codes. SetTouch stamps each write with the
 * frame, and UpdateTouchState compares that stamp when it ages the table.
 */
#include "Model/Logic/input/TouchManager.h"

#include "Model/Logic/input/KeyBindingFeed.h"
#include "engine/core/Time.h"

namespace Model::Logic {

using Entity::KeyPressType;

namespace {

int32_t CurrentFrame() { return static_cast<int32_t>(zn::Time::FrameCount()); }

}  // namespace

void TouchManager::SetTouch(Entity::InputCode keyCode, KeyPressType keyPressType) {
    KeyTouchState& state = touchCache[static_cast<int>(keyCode)];
    state.PressType = keyPressType;
    state.Frame = CurrentFrame();
}

KeyPressType TouchManager::GetTouch(Entity::InputCode keyCode) {
    // Looked up with find, because operator[] would add an entry whose default state is Press.
    auto it = touchCache.find(static_cast<int>(keyCode));
    return it == touchCache.end() ? KeyPressType::None : it->second.PressType;
}

void TouchManager::ReleaseIfHeld(Entity::InputCode keyCode) {
    // A code never written reads as None here, so releasing it adds no entry.
    const KeyPressType now = GetTouch(keyCode);
    if (now == KeyPressType::Down || now == KeyPressType::Press) SetTouch(keyCode, KeyPressType::Up);
}

void TouchManager::UpdateTouchState() {
    const int32_t frame = CurrentFrame();
    for (auto& [code, state] : touchCache) {
        // Writes of the current frame age too; just an entry stamped with a later frame is left
        // alone.
        if (state.Frame > frame) continue;
        if (state.PressType == KeyPressType::Down)
            state.PressType = KeyPressType::Press;
        else if (state.PressType == KeyPressType::Up)
            state.PressType = KeyPressType::None;
    }
    // Written after the ageing, so the readers of the next frame see a key's Down, as they see a touch's.
    KeyBindingFeed::Feed();
}

}  // namespace Model::Logic
