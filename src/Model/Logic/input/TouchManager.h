#pragma once
// The input-state table: for every input code, its press state in this frame. Touch controls write it on press
// and release, the bound keys and pad controls feed it once per frame, and every reader asks it through
// InputManager::HaveInput. The table ages once per frame, after all per-frame work: Down becomes Press, Up None.
#include <cstdint>
#include <unordered_map>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"

namespace Model::Logic {

struct KeyTouchState {
    Entity::KeyPressType PressType = Entity::KeyPressType::Press;
    int32_t Frame = 0;  // the rendered frame of the last write
};

class TouchManager {
public:
    // Only grows; a writer that clears a code writes None.
    static inline std::unordered_map<int, KeyTouchState> touchCache;

    // A later write in the same frame replaces an earlier one.
    static void SetTouch(Entity::InputCode keyCode, Entity::KeyPressType keyPressType);
    // None for a code never written.
    static Entity::KeyPressType GetTouch(Entity::InputCode keyCode);
    // Writes Up for a code that is held (Down or Press), as a lifted finger would; a code already let go, or
    // cleared by another writer, stays as it is.
    static void ReleaseIfHeld(Entity::InputCode keyCode);
    // The end-of-frame step: ages the table, then feeds the bound keys and pad controls for the next frame.
    static void UpdateTouchState();
};

}  // namespace Model::Logic
