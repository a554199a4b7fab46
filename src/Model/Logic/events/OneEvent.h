#pragma once
// One scripted event in execution: the action, its parameters and who raised it. One object per event run.
#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class OneEvent {
public:
    std::string ID = zn::Guid::New();
    Entity::GameEventType Name{};
    std::vector<std::string> Params;
    // The object that raised the event; none for events raised by data code.
    zn::Ref<zn::SceneObject> Sender;
    // The owning status or item.
    int MasterID = 0;
    // The event of an item used from the inventory or the hot bar.
    bool isPropEvent = false;
};

}  // namespace Model::Logic
