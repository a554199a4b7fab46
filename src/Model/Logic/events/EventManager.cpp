#include "Model/Logic/events/EventManager.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGateGameEvent>>&,
                                  const zn::Ref<zn::SceneObject>&, const std::vector<zn::Ref<zn::SceneObject>>&) {
    NotBuilt("EventManager::ExcuteAllEvent");
}

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EStatusEvent>>&,
                                  const zn::Ref<zn::SceneObject>&, const std::vector<std::any>&) {
    NotBuilt("EventManager::ExcuteAllEvent");
}

void EventManager::ExcuteEvent(const std::shared_ptr<OneEvent>&) { NotBuilt("EventManager::ExcuteEvent"); }

}  // namespace Model::Logic
