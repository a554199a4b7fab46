#pragma once
// The handlers of the scripted events, and the notices they show. This part holds the pick-up notice.
#include <memory>
#include <string_view>

#include "Model/Entity/QualityType.h"

namespace Model::Entity {
class EProps;
}

namespace Model::Logic {

class OneEvent;

class EventProcessor {
public:
    // Enters the gate whose id is parameter 0, placing the player at parameter 1 read as "x*y*z" (the origin when
    // absent); parameters 2 (play the warp effect) and 3 (force a reload) are false when absent.
    static void WarpGate(const std::shared_ptr<OneEvent>& oneEvent);
    // Shows `name` with the item's icon in the top or bottom notification box; `quality` is not used.
    static void ShowPickPropTag(std::string_view name, const std::shared_ptr<Entity::EProps>& props,
                                Entity::QualityType quality);
};

}  // namespace Model::Logic
