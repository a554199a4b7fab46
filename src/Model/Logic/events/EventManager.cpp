#include "Model/Logic/events/EventManager.h"

#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGateGameEvent>>& rows,
                                  const zn::Ref<zn::SceneObject>& sender,
                                  const std::vector<zn::Ref<zn::SceneObject>>& extra) {
    // Parentheses, not braces: a braced list would make one std::any of each iterator.
    RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>>(rows.begin(), rows.end()), sender,
            std::vector<std::any>(extra.begin(), extra.end()), true);
}

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EStatusEvent>>& rows,
                                  const zn::Ref<zn::SceneObject>& sender, const std::vector<std::any>& pars) {
    RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>>(rows.begin(), rows.end()), sender, pars, true);
}

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGameEvent>>& rows,
                                  const zn::Ref<zn::SceneObject>& sender) {
    RunRows(rows, sender, {}, false);
}

void EventManager::RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>>, const zn::Ref<zn::SceneObject>&,
                           const std::vector<std::any>&, bool) {
    NotBuilt("EventManager::ExcuteAllEvent");
}

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<OneEvent>>&) {
    NotBuilt("EventManager::ExcuteAllEvent");
}

void EventManager::ExcuteEvent(const std::shared_ptr<OneEvent>&) { NotBuilt("EventManager::ExcuteEvent"); }

bool EventManager::CkeckAllEvent(const std::vector<std::shared_ptr<Entity::EGameEvent>>&,
                                 const zn::Ref<zn::SceneObject>&) {
    NotBuilt("EventManager::CkeckAllEvent");
    return false;
}

bool EventManager::CheckEvent(const std::shared_ptr<Entity::EGameEvent>&, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("EventManager::CheckEvent");
    return false;
}

bool EventCheck::DeductionProps(const std::shared_ptr<OneEvent>&) {
    NotBuilt("EventCheck::DeductionProps");
    return false;
}

}  // namespace Model::Logic
