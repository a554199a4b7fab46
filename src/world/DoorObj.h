#pragma once
// A door of a gate: it moves through steps up to MaxSetp, where it stands open, opened by switches, rules or
// scripted events, and keeps its step in the gate's saved object states. Step 1 is open.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/AutoOpenDoor.h"

namespace Model::Entity {
class EGateGameEvent;
}

class DoorObj : public zn::Component {
public:
    int CurrentStep = 0;
    // Keep the step in the saved object states.
    bool SaveStatus = true;
    std::vector<AutoOpenDoor> AutoOpenDoorList;
    // The step of a door without saved state.
    int DefaultStep = 0;
    int MaxSetp = 1;
    // The door's kind label, stored as the Value of its saved state.
    std::optional<std::string> Tag;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DoorOpenedEventList;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DoorOpeningEventList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("CurrentStep", &DoorObj::CurrentStep)("SaveStatus", &DoorObj::SaveStatus);
        f("DefaultStep", &DoorObj::DefaultStep)("MaxSetp", &DoorObj::MaxSetp);
    }
};
