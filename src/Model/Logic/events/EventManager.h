#pragma once
// Runs scripted events. This part holds running a list of gate event rows and running one event.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EGateGameEvent;
class EStatusEvent;
}  // namespace Model::Entity

namespace Model::Logic {

class OneEvent;

class EventManager {
public:
    // Runs the rows ordered by IndexID; a failing handler is logged and the next row runs.
    static void ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGateGameEvent>>& rows,
                               const zn::Ref<zn::SceneObject>& sender,
                               const std::vector<zn::Ref<zn::SceneObject>>& extra = {});
    // The same for the scripted events of a status, with the character as their sender and `pars` as the extra
    // parameters of each event (ints, floats, texts or objects).
    static void ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EStatusEvent>>& rows,
                               const zn::Ref<zn::SceneObject>& sender, const std::vector<std::any>& pars = {});
    // Runs the handler of the event's name with its parameters.
    static void ExcuteEvent(const std::shared_ptr<OneEvent>& oneEvent);
};

}  // namespace Model::Logic
