#pragma once
// Runs scripted events. The owners of event rows (gate objects, doors, dramas, tasks, statuses, time lines ...)
// hand their rows over when the occasion comes; each row becomes a OneEvent and runs through the dispatch table,
// which maps every event type to its handler in EventProcessor. A failing handler is logged and the next event
// still runs.
#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GameEventType.h"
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
    using Handler = void (*)(const std::shared_ptr<OneEvent>&);
    using Check = bool (*)(const std::shared_ptr<OneEvent>&);

    // Every event type with its handler; ChoosableRewards is registered without one. Built on first use.
    static const std::map<Entity::GameEventType, Handler>& _EventPool();
    // The pre-checks by type: only DeductionProps has one.
    static const std::map<Entity::GameEventType, Check>& _EventCheckPool();

    // Runs the rows ordered by IndexID (stable); every event of the run gets the sender and the extra values.
    // Status rows also carry their status as MasterID and whether they loop. All events are built before the
    // first runs, so a handler never sees rows that an earlier one changed.
    template <class T>
    requires std::derived_from<T, Entity::EGameEvent>
    static void ExcuteAllEvent(const std::vector<std::shared_ptr<T>>& rows, const zn::Ref<zn::SceneObject>& sender,
                               const std::vector<std::any>& pars) {
        RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>>(rows.begin(), rows.end()), sender, pars, true);
    }
    // The gate rows with the objects of the occasion as extra values.
    static void ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGateGameEvent>>& rows,
                               const zn::Ref<zn::SceneObject>& sender,
                               const std::vector<zn::Ref<zn::SceneObject>>& extra = {});
    // The scripted events of a status, with the character as their sender and `pars` as the extra values.
    static void ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EStatusEvent>>& rows,
                               const zn::Ref<zn::SceneObject>& sender, const std::vector<std::any>& pars = {});
    // Plain rows: no extra values and no status fields.
    static void ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGameEvent>>& rows,
                               const zn::Ref<zn::SceneObject>& sender);
    // Ready events, in list order.
    static void ExcuteAllEvent(const std::vector<std::shared_ptr<OneEvent>>& events);
    // Runs the handler of the event's type; a type without an entry is skipped without a word.
    static void ExcuteEvent(const std::shared_ptr<OneEvent>& oneEvent);

    // False at the first row whose pre-check fails, in the given order; true for an empty list.
    static bool CkeckAllEvent(const std::vector<std::shared_ptr<Entity::EGameEvent>>& eventList,
                              const zn::Ref<zn::SceneObject>& sender);
    static bool CheckEvent(const std::shared_ptr<Entity::EGameEvent>& e, const zn::Ref<zn::SceneObject>& sender);

    // Builds the events of a run (statusFields: take MasterID and IsLoopEvent from status rows), then runs them.
    static void RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>> rows, const zn::Ref<zn::SceneObject>& sender,
                        const std::vector<std::any>& pars, bool statusFields);
    // The events of a run in the order they run, none of them run yet.
    static std::vector<std::shared_ptr<OneEvent>> BuildEvents(std::vector<std::shared_ptr<Entity::EGameEvent>> rows,
                                                              const zn::Ref<zn::SceneObject>& sender,
                                                              const std::vector<std::any>& pars, bool statusFields);
};

// The pre-checks of event types.
class EventCheck {
public:
    // True when the player's first inventory entry of the item in parameter 1 holds more than 0.
    static bool DeductionProps(const std::shared_ptr<OneEvent>& oneEvent);
};

}  // namespace Model::Logic
