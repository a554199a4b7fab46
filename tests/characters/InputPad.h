#pragma once
// Drives the input table as the touch controls do: the test names the inputs held in each frame, the pad writes
// Down for a new one and Up for a released one, and the table ages after the frame's work.
#include <set>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/scene/Component.h"

namespace inputtest {

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;

struct InputPad {
    std::set<InputCode> held;

    // The inputs held from now on; writes only the changes.
    void Hold(const std::set<InputCode>& now) {
        for (InputCode c : now)
            if (!held.contains(c)) Model::Logic::TouchManager::SetTouch(c, KeyPressType::Down);
        for (InputCode c : held)
            if (!now.contains(c)) Model::Logic::TouchManager::SetTouch(c, KeyPressType::Up);
        held = now;
    }
};

// Ages the input table after all per-frame work, as the application object does.
struct InputAger : zn::Component {
    void OnLateFrame() override { Model::Logic::TouchManager::UpdateTouchState(); }
};

}  // namespace inputtest
