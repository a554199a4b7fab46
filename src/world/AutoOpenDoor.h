#pragma once
// One switch that opens one step of a door: when the switch named SwitchName reaches SwitchStep, the door goes to
// DoorStep. The door finds the switch object by name once the gate is loaded.
#include <string>

#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class AutoOpenDoor {
public:
    zn::Ref<zn::SceneObject> SwitchObj;
    std::string SwitchName;
    int SwitchStep = 0;
    int DoorStep = 0;
    bool operator==(const AutoOpenDoor&) const = default;
};
