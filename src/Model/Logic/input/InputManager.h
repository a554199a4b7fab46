#pragma once
// The input questions every reader asks.
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"

namespace Model::Logic {

class InputManager {
public:
    // Whether the code is in that state this frame: Down (pressed this frame), Up (released this frame), or held
    // (Press, and None, which reads like Press). False during a gate change, and for the two attacks without a
    // weapon. A true Down answer with playSound plays the interface sound of the code.
    static bool HaveInput(Entity::InputCode inputCode, Entity::KeyPressType pressType, bool playSound);
};

}  // namespace Model::Logic
