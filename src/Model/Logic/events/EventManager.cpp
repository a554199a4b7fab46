/*
 * Turns event rows into OneEvent objects and sends them one by one to the handler registered for
 * their type. The row overloads of ExcuteAllEvent meet in RunRows, which has BuildEvents drop
 * nulls, sort and fill in the events before ExcuteEvent looks each up in _EventPool and logs what
 * it throws. The pre-checks are a separate path: running an event does not consult
 * _EventCheckPool, so a caller that depends on them has to call CkeckAllEvent first.
 */
#include "Model/Logic/events/EventManager.h"

#include <exception>
#include <typeinfo>

#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"

namespace Model::Logic {

namespace {

// A type registered without a handler.
class NoHandler : public zn::Error {
public:
    explicit NoHandler(Entity::GameEventType type)
        : zn::Error("event type " + zn::EnumName(type) + " has no handler") {}
};

// Shared by running and checking. It fills only what each row has; OtherPars, MasterID and
// IsLoopEvent are set by BuildEvents, so a pre-check sees an event without them.
std::shared_ptr<OneEvent> EventOfRow(const Entity::EGameEvent& row, const zn::Ref<zn::SceneObject>& sender) {
    auto e = std::make_shared<OneEvent>();
    e->Name = row.EventName;
    e->Params = row.GetAllParamet();
    e->Sender = sender;
    return e;
}

// The failure's place is the handler the event went to.
void LogFailure(const OneEvent& e, std::string_view message) {
    if (!LGame::ShowLogError) return;
    const std::string type = zn::EnumName(e.Name);
    zn::Log::Error("执行游戏事件出错:{} {}{} at EventProcessor::{}", type, e.GetParamsToString(), message, type);
}

}  // namespace

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGateGameEvent>>& rows,
                                  const zn::Ref<zn::SceneObject>& sender,
                                  const std::vector<zn::Ref<zn::SceneObject>>& extra) {
    // Parentheses, not braces: a braced list would make one std::any of each iterator.
    RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>>(rows.begin(), rows.end()), sender,
            std::vector<std::any>(extra.begin(), extra.end()), true);
}

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EStatusEvent>>& rows,
                                  const zn::Ref<zn::SceneObject>& sender, const std::vector<std::any>& pars) {
    // Copies the pointers into a list of the base type, not the rows: the run has its own order
    // but shares the row objects with the owner.
    RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>>(rows.begin(), rows.end()), sender, pars, true);
}

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<Entity::EGameEvent>>& rows,
                                  const zn::Ref<zn::SceneObject>& sender) {
    // With statusFields false, a status row passed through this overload runs without MasterID and
    // IsLoopEvent being taken from it.
    RunRows(rows, sender, {}, false);
}

void EventManager::RunRows(std::vector<std::shared_ptr<Entity::EGameEvent>> rows,
                           const zn::Ref<zn::SceneObject>& sender, const std::vector<std::any>& pars,
                           bool statusFields) {
    // Built in full before the first runs: handlers that change the rows do not change this run.
    ExcuteAllEvent(BuildEvents(std::move(rows), sender, pars, statusFields));
}

std::vector<std::shared_ptr<OneEvent>> EventManager::BuildEvents(std::vector<std::shared_ptr<Entity::EGameEvent>> rows,
                                                                 const zn::Ref<zn::SceneObject>& sender,
                                                                 const std::vector<std::any>& pars, bool statusFields) {
    // The caller's list is a copy already; sorting it leaves the owner's list as it was.
    std::erase(rows, nullptr);
    // Nulls have to be gone by now, since the loop below dereferences each row.
    rows = Entity::EGameEvent::OrderByIndexID(std::move(rows));
    std::vector<std::shared_ptr<OneEvent>> events;
    events.reserve(rows.size());
    for (const auto& row : rows) {
        auto e = EventOfRow(*row, sender);
        e->OtherPars = pars;
        // The flag alone is not enough: gate rows come in with it set too, and the cast keeps them
        // from being given status fields.
        if (statusFields && dynamic_cast<const Entity::EStatusEvent*>(row.get())) {
            e->MasterID = row->OwnerID;
            e->IsLoopEvent = row->Type == "StatusLoopEvent";
        }
        events.push_back(std::move(e));
    }
    return events;
}

void EventManager::ExcuteAllEvent(const std::vector<std::shared_ptr<OneEvent>>& events) {
    // A copy: a handler may add to the list it was run from.
    const std::vector<std::shared_ptr<OneEvent>> run = events;  // NOLINT(performance-unnecessary-copy-initialization)
    // The copied pointers also keep each event alive until the run ends. An event a handler adds
    // to the original list is not part of this run.
    for (const auto& e : run) ExcuteEvent(e);
}

void EventManager::ExcuteEvent(const std::shared_ptr<OneEvent>& oneEvent) {
    if (!oneEvent) return;
    const auto& pool = _EventPool();
    const auto entry = pool.find(oneEvent->Name);
    if (entry == pool.end()) return;
    try {
        // Thrown inside the try on purpose of the flow: a type registered without a handler is
        // logged like a failing one, while a type not in the pool has already returned above.
        if (!entry->second) throw NoHandler(oneEvent->Name);
        entry->second(oneEvent);
    } catch (const std::exception& ex) {
        LogFailure(*oneEvent, ex.what());
    } catch (...) {
        LogFailure(*oneEvent, "unknown failure");
    }
}

bool EventManager::CkeckAllEvent(const std::vector<std::shared_ptr<Entity::EGameEvent>>& eventList,
                                 const zn::Ref<zn::SceneObject>& sender) {
    // Rows are checked as given, without the sort by IndexID, and those after the first refusal
    // are not checked.
    for (const auto& row : eventList) {
        if (!CheckEvent(row, sender)) return false;
    }
    return true;
}

bool EventManager::CheckEvent(const std::shared_ptr<Entity::EGameEvent>& e, const zn::Ref<zn::SceneObject>& sender) {
    const Entity::EGameEvent& row = zn::Deref(e.get(), "event row");
    const auto& checks = _EventCheckPool();
    const auto entry = checks.find(row.EventName);
    if (entry == checks.end() || !entry->second) return true;
    // There is no catch here, unlike in ExcuteEvent: an exception from a pre-check reaches the
    // caller.
    return entry->second(EventOfRow(row, sender));
}

bool EventCheck::DeductionProps(const std::shared_ptr<OneEvent>& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const auto role = LPlayerStatus::FindPlayerStatus(LPlayerStatus::CurrentPlayer);
    // Without a player there is nothing to take.
    if (!role) return false;
    const int propID = e.GetParamsValue<int>(0);
    for (const auto& entry : role->PropsList) {
        // The first entry with the ID decides and the search ends there. Nothing is taken; the
        // check just reads the count.
        if (entry && entry->PropID == propID) return entry->Num > 0;
    }
    return false;
}

}  // namespace Model::Logic
