/*
 * Carries out the events that deal with tasks, items, gold, drops and kill streaks, and shows the
 * notices that go with them. Handlers read their parameters by position and then act on the
 * player's record or pass the work to LPlayerTaskStatus, LPlayerPropsStatus, LPlayerStatus or
 * Status. Lists arrive as text joined by "|" and are mostly walked in written order. Missing
 * tasks, windows or items to deduct are passed over quietly, whereas a missing event, or a record
 * that a handler dereferences, fails the event.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/QualityType.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "Model/Logic/status/Status.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "utility/Utility.h"
#include "world/LevelTriggers.h"
#include "world/ObjStatus.h"

namespace Model::Logic {

namespace {

using Entity::PropsType;

// Items are given and dropped one unit at a time: a count beyond this from a row or the console would hold the
// game for minutes, so it is cut here.
constexpr int kMostUnitsPerEvent = 999;

// Cuts only from above: 1500 becomes 999 with a warning, 999 passes, and zero or negative counts
// are returned unchanged. The first argument names the event in the warning.
int UnitCount(const char* what, int count) {
    if (count <= kMostUnitsPerEvent) return count;
    zn::Log::Warn("{}: {} units cut to {}", what, count, kMostUnitsPerEvent);
    return kMostUnitsPerEvent;
}

// The ids of a "|" list, in order; an empty list has none. Each is read when its turn comes, so that text which
// is not a number fails the event after the ids before it have been handled.
void ForEachId(const std::string& text, const std::function<void(int)>& act) {
    if (text.empty()) return;
    for (const std::string& part : zn::text::Split(text, '|')) act(Utility::ToInt(part));
}

// Without a UI or the named window the notice is dropped silently, so an event's real effect does
// not depend on its message being shown.
void ShowNotice(const std::string& box, const std::string& icon, const std::string& msg) {
    if (!AppUI::Instance) return;
    if (NotificationBoxWindow* window = AppUI::Instance->GetWindow<NotificationBoxWindow>(box)) window->Show(icon, msg);
}

// Finds the record by the current player's name and may give none; DeductionProps and FinishTask
// both fail in that case.
std::shared_ptr<InstanceModel::IMRole> PlayerRecordByName() {
    return LPlayerStatus::FindPlayerStatus(LPlayerStatus::CurrentPlayer);
}

// Empty when the scene holds no object of the current player's name, which BuyBuffer tests before
// it charges anything.
zn::Ref<zn::SceneObject> PlayerObjectByName() {
    return zn::Ref<zn::SceneObject>(zn::Scene::Find(LPlayerStatus::CurrentPlayer));
}

}  // namespace

// The text is shown as given and the quality is not used. The item only decides the box and the
// icon; with no item the notice goes to the bottom box without one.
void EventProcessor::ShowPickPropTag(std::string_view name, const std::shared_ptr<Entity::EProps>& props,
                                     Entity::QualityType) {
    if (!props) {
        ShowNotice("BottomNotificationBox", "", std::string(name));
        return;
    }
    ShowNotice(props->IsTipsAtTop ? "TopNotificationBox" : "BottomNotificationBox", props->Icon, std::string(name));
}

// An unknown ID or a task that cannot be received is skipped and the rest of the list still runs.
// EnterChallengeGate calls this too, with an event that has no sender.
void EventProcessor::ReceiveTasks(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    ForEachId(e.GetParamsValue<std::string>(0), [](int id) {
        const auto task = LBase::Get<Entity::ETask>(id);
        if (!task) {
            if (LGame::ShowLogInfo) zn::Log::Info("ReceiveTasks task id {} not find", id);
            return;
        }
        if (LPlayerTaskStatus::CanReceiveTask(task)) LPlayerTaskStatus::AddTaskTemplate(task);
    });
}

void EventProcessor::PickProps(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int propID = e.GetParamsValue<int>(0);
    const std::string objName = e.GetParamsValue<std::string>(1);
    // An empty name means the object that raised the event. Finding no object is allowed: the item
    // is then handed over with nothing removed from the gate.
    zn::SceneObject* picked = objName.empty() ? e.Sender.Get() : zn::Scene::Find(objName);
    // A row raised by the heroine herself, or one that names her, would pick her up and leave the gate without her.
    if (picked && picked == LPlayerStatus::GetCurrentPlayer().Get()) zn::Fail("PickProps cannot pick up the heroine");
    // A row naming no item, or equipment of no known quality, fails before the pick-up is gone: the object stays
    // in the gate, and its saved state is not marked as taken, for an item that was never handed over.
    const auto item = LBase::Get<Entity::EProps>(propID);
    if (!item) zn::Fail("no item row {}", propID);
    const std::string quality = e.GetParamsValue<std::string>(2);
    // The quality text matters for equipment alone; for other items it is neither checked nor
    // used.
    if (item->Type == PropsType::Equipment) {
        Entity::QualityType known{};
        // Both tests are needed: text that parses but lands on a value outside the enum is refused
        // as well.
        if (!zn::ParseEnum(quality, known) || !zn::IsDefined(known))
            zn::Fail("no item quality is named \"{}\"", quality);
    }
    // The components belong to the picked object, so the tips are closed and the saved state is
    // marked before the object is destroyed.
    if (picked) {
        if (TipsTrigger* tips = picked->GetComponent<TipsTrigger>()) tips->CloseTips();
        if (ObjStatus* status = picked->GetComponent<ObjStatus>()) status->Die();
        zn::SceneObject::Destroy(*picked);
    }
    if (item->Type == PropsType::Equipment)
        LPlayerPropsStatus::PickEquipment(propID, quality, 1);
    else
        LPlayerPropsStatus::GetProps(propID, 1, true, Entity::QualityType::Ordinary, nullptr, 0, false);
    // Only these two item types set off the statuses that react to a pick-up; keys, for example,
    // do not.
    if (item->Type == PropsType::Props || item->Type == PropsType::Equipment) Status::TriggerPickProp();
}

void EventProcessor::GetProps(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // An empty count means one unit. So "" gives 1, "5" gives 5 and "1500" is cut to 999.
    const int count = UnitCount("GetProps", e.GetParamsValue<std::string>(1).empty() ? 1 : e.GetParamsValue<int>(1));
    LPlayerPropsStatus::GetProps(e.GetParamsValue<int>(0), count, true, Entity::QualityType::Ordinary, nullptr, 0,
                                 false);
}

void EventProcessor::GetGold(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int amount = e.GetParamsValue<int>(0);
    LPlayerStatus::ChangeGold(amount);
    // The plus sign is added by hand because std::to_string writes only a minus: 50 shows "+50",
    // -50 shows "-50" and 0 shows a bare "0".
    ShowNotice(
        "BottomNotificationBox", "",
        LLanguageInfo::GetValue("item_1").value_or("") + (amount > 0 ? "+" : "") + std::to_string(amount) + "##");
}

void EventProcessor::DeductionProps(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    auto& record = zn::Deref(PlayerRecordByName().get(), "player record");
    const int propID = e.GetParamsValue<int>(0);
    // Only the first entry with this item ID is touched; a second stack of the same item would
    // keep its number.
    const auto found = std::find_if(record.PropsList.begin(), record.PropsList.end(),
                                    [propID](const auto& p) { return p && p->PropID == propID; });
    if (found == record.PropsList.end() || (*found)->Num <= 0) return;
    // A missing or empty second parameter takes one unit.
    const int count = e.Params.size() >= 2 && !e.Params[1].empty() ? e.GetParamsValue<int>(1) : 1;
    (*found)->Num -= count;
    // Taking more than she holds is no error: with 3 held and 5 asked, the number falls to -2 and
    // the entry is erased. This must stay the last use of the iterator.
    if ((*found)->Num < 1) record.PropsList.erase(found);
}

void EventProcessor::HandoverTask(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // The context lives for this one call, and nothing that is put into it is read afterwards.
    TaskContext context;
    LPlayerTaskStatus::TaskGetRewards(context, e.GetParamsValue<int>(0));
}

// A task fails only if its ID has a row and the player's own task list holds it; other IDs are
// passed over, and those after them are still handled.
void EventProcessor::TasksFailed(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    ForEachId(e.GetParamsValue<std::string>(0), [](int id) {
        if (!LBase::Get<Entity::ETask>(id)) {
            if (LGame::ShowLogInfo) zn::Log::Info("TasksFailed task id {} not find", id);
            return;
        }
        const auto record = LPlayerStatus::GetCurrentPlayerStatus();
        if (!record) return;
        if (auto task = LPlayerTaskStatus::GetTaskState(record->TaskList, id)) LPlayerTaskStatus::TaskFailure(task);
    });
}

void EventProcessor::FinishTask(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string list = e.GetParamsValue<std::string>(0);
    // An empty list ends here, before the player's record is required.
    if (list.empty()) return;
    const auto record = PlayerRecordByName();
    zn::Deref(record.get(), "player record");
    for (const std::string& id : zn::text::Split(list, '|')) {
        Utility::ToInt(id);  // a list of numbers; the tasks are matched by the text as written
        // Compared as text, so "007" passes the number check above yet does not match task 7.
        const auto found = std::find_if(record->TaskList.begin(), record->TaskList.end(),
                                        [&id](const auto& t) { return t && std::to_string(t->TaskTemplateID) == id; });
        if (found == record->TaskList.end()) continue;
        // Copied out of the list so that the call below does not depend on the iterator, which a
        // change to the list could invalidate.
        const auto task = *found;
        TaskContext context;
        LPlayerTaskStatus::TaskFinish(context, task, LPlayerTaskStatus::GetTaskData(task->TaskTemplateID));
    }
}

// Has no effect.
void EventProcessor::OpenStore(const Event&) {}

// Drops the loot of one or more models at the sender. Parameter 0 limits how many models of a list
// are used; a single model, written without "|", is dropped whatever that limit says.
void EventProcessor::TreasureBox(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int most = e.GetParamsValue<int>(0);
    const std::string models = e.GetParamsValue<std::string>(1);
    if (models.find('|') == std::string::npos) {
        LPlayerStatus::CreatDropProps(e.Sender, LPlayerStatus::OneModelDropProps(models), true, models);
        return;
    }
    const std::vector<std::string> names = zn::text::Split(models, '|');
    // The first models win: three names with a limit of 2 drop the first two, and a limit of 0 or
    // less drops nothing from a list.
    const int n = std::min(static_cast<int>(names.size()), most);
    for (int i = 0; i < n; ++i)
        LPlayerStatus::CreatDropProps(e.Sender, LPlayerStatus::OneModelDropProps(names[i]), true, names[i]);
}

void EventProcessor::BuyBuffer(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const zn::Ref<zn::SceneObject> player = PlayerObjectByName();
    if (!player) return;
    const int statusID = e.GetParamsValue<int>(0);
    // Leaves before any gold is taken, so that no price is paid when no status will be added.
    if (!LPlayerStatus::isHaveStatus(statusID)) return;
    // The price is taken whatever the purse holds.
    LPlayerStatus::ChangeGold(-e.GetParamsValue<int>(1));
    Status::AddStatusToChar(player, player, statusID, 0, 0, 0, 0);
}

// Has no effect.
void EventProcessor::OpenFormulaStore(const Event&) {}

// Takes no gold itself. It compares the purse with the price in parameter 0 and runs one of two
// groups of events: that of parameter 1 if she can pay, else that of parameter 2. Gold equal to
// the price is enough.
void EventProcessor::BuyItem(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    if (!record) return;
    const int owner = record->Gold >= e.GetParamsValue<int>(0) ? e.GetParamsValue<int>(1) : e.GetParamsValue<int>(2);
    std::vector<std::shared_ptr<EOtherGameEvent>> rows;
    const auto all = LBase::ListAll<EOtherGameEvent>();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->OwnerID == owner) rows.push_back(it.Shared());
    // The chosen events keep this event's sender, so rows that act on their sender act on the same
    // object. A group without rows runs nothing.
    EventManager::ExcuteAllEvent(rows, e.Sender, std::vector<std::any>{});
}

// Ends a kill streak and drops its reward at the player. The count and the camp list are cleared
// first, so the streak starts over even when there is no model or the roll comes out empty.
void EventProcessor::TriggerKillCharStatus(const std::string& dropModel) {
    auto& record = zn::Deref(LPlayerStatus::GetCurrentPlayerStatus().get(), "player record");
    record.KilledCharByCampStateCount = 0;
    record.KilledCharCampList.clear();
    if (dropModel.empty()) {
        if (LGame::ShowLogInfo) zn::Log::Info("没有掉落信息");
        return;
    }
    const LPlayerStatus::DropRoll roll = LPlayerStatus::OneModelDropProps(dropModel);
    if (!roll.empty()) LPlayerStatus::CreatDropProps(LPlayerStatus::GetCurrentPlayer(), roll, true, "");
}

// Reads the kill-streak settings from the sender's status and, when the player's count has gone
// far enough, lets TriggerKillCharStatus pay out and reset it. One event pays at most one reward.
void EventProcessor::KillCharStatusTrigger(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const auto rows = Status::GetCurrentStatusFuncEventList(Entity::StatusFuncType::StatisticsKillCharByCamp, e.Sender);
    // Only the first matching status row is used; its first parameter holds the settings.
    if (rows.empty() || !rows.front()) return;
    const std::string settings = rows.front()->Paramet1;
    const int count =
        zn::Deref(LPlayerStatus::GetCurrentPlayerStatus().get(), "player record").KilledCharByCampStateCount;
    // Turns "5#box" into the threshold 5 and the model "box". Text after a second "#" is ignored,
    // and an entry without "#" fails the event.
    const auto entry = [](const std::string& text) {
        const std::vector<std::string> parts = zn::text::Split(text, '#');
        if (parts.size() < 2) zn::Fail("kill-streak entry \"{}\" has no '#'", text);
        return std::pair<int, std::string>(Utility::ToInt(parts[0]), parts[1]);
    };
    // A lone entry fires only once the count is above its threshold: "5#box" pays at 6 kills.
    if (settings.find('|') == std::string::npos) {
        const auto [threshold, model] = entry(settings);
        if (count > threshold) TriggerKillCharStatus(model);
        return;
    }
    std::vector<std::pair<int, std::string>> entries;
    // Every entry is read before one is chosen, so a malformed entry fails the event even if
    // another would have matched.
    for (const std::string& part : zn::text::Split(settings, '|')) entries.push_back(entry(part));
    // With the highest threshold first, the first one reached below is also the best one. For
    // "3#a|6#b|10#c" and 7 kills the order is 10, 6, 3, and b is paid.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [threshold, model] : entries)
        if (threshold <= count) {
            TriggerKillCharStatus(model);
            return;
        }
}

// Refills the first shortcut slot to the record's potion maximum. The number is set, not added, so
// repeating the event changes nothing more; an empty list or slot is left alone.
void EventProcessor::FilledWithBloodBottles(const Event&) {
    auto& record = zn::Deref(LPlayerStatus::GetCurrentPlayerStatus().get(), "player record");
    if (record.ShortcutKeyList.empty() || !record.ShortcutKeyList.front()) return;
    record.ShortcutKeyList.front()->Num = record.MaxTreatmentPotionNum;
}

// Drops items at the player, not at the sender. The count has no default of one as in GetProps,
// but the same upper limit applies.
void EventProcessor::DropProps(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    LPlayerStatus::CreateDropPropsModel(LPlayerStatus::GetCurrentPlayer(), e.GetParamsValue<int>(0),
                                        UnitCount("DropProps", e.GetParamsValue<int>(1)), "");
}

}  // namespace Model::Logic
