/*
 * Moves the current player's tasks through their life: a template becomes a record in the player's
 * TaskList, sweeps of one step kind update its progress, and finished tasks pay out their rewards.
 * Records and templates are separate objects joined by template ID, and each progress entry is
 * joined to its step by step ID. The normal path of the state is Progress, Completed, GetRewards;
 * Failure can be entered until the rewards are given. Reward events can start another sweep before
 * the first has ended, so the state has to change before events run.
 */
#include "Model/Logic/player/LPlayerTaskStatus.h"

#include <algorithm>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneConditions.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/TaskExcuteProcesser.h"
#include "characters/CharCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"
#include "world/GateController.h"
#include "world/TaskCtr.h"

namespace Model::Logic {

using Entity::TaskExcuteType;
using InstanceModel::IMRoleTask;
using InstanceModel::IMRoleTaskExcute;
using InstanceModel::IMRoleTaskState;

// Built on the first call and shared afterwards. A step kind missing here can't advance through
// TaskExcute, so a new kind needs an entry as well as its evaluator.
const std::map<TaskExcuteType, LPlayerTaskStatus::Evaluator>& LPlayerTaskStatus::ExcuteProcess() {
    using P = TaskExcuteProcesser;
    static const std::map<TaskExcuteType, Evaluator> table = {
        {TaskExcuteType::KillMonster, &P::KillMonster},
        {TaskExcuteType::FinishTask, &P::FinishTask},
        {TaskExcuteType::GetProps, &P::GetProps},
        {TaskExcuteType::DramaHappened, &P::DramaHappened},
        {TaskExcuteType::ArriveAtAPlace, &P::ArriveAtAPlace},
        {TaskExcuteType::DoorIsOpen, &P::DoorIsOpen},
        {TaskExcuteType::TipsHappened, &P::TipsHappened},
        {TaskExcuteType::UseProps, &P::UseProps},
        {TaskExcuteType::PlayerUseSkill, &P::PlayerUseSkill},
        {TaskExcuteType::PlayerUseSkillWithState, &P::PlayerUseSkillWithState},
        {TaskExcuteType::PlayerUseSkillHit, &P::PlayerUseSkillHit},
        {TaskExcuteType::PlayerUseSkillHitWithTargetState, &P::PlayerUseSkillHitWithTargetState},
        {TaskExcuteType::PlayerUseSkillHitWithTargetDown, &P::PlayerUseSkillHitWithTargetDown},
        {TaskExcuteType::PlayerKillWithTargetState, &P::PlayerKillWithTargetState},
        {TaskExcuteType::PlayerKillWithTimeAndNum, &P::PlayerKillWithTimeAndNum},
        {TaskExcuteType::PlayerNotHurtWithTime, &P::PlayerNotHurtWithTime},
        {TaskExcuteType::PickedUpWeapon, &P::PickedUpWeapon},
        {TaskExcuteType::PickedUpOtherWeapon, &P::PickedUpOtherWeapon},
        {TaskExcuteType::SpendMoney, &P::SpendMoney},
    };
    return table;
}

// The list is a snapshot that is never refilled: rows added to or deleted from the task table
// after the first call don't change what GetTaskData and the receive sweep see.
const std::vector<LPlayerTaskStatus::TemplatePtr>& LPlayerTaskStatus::allTask() {
    static const std::vector<TemplatePtr> tasks = [] {
        std::vector<TemplatePtr> out;
        const auto rows = LBase::ListAll<Entity::ETask>();
        for (size_t i = 0; i < rows.size(); ++i) out.push_back(rows.Shared(i));
        return out;
    }();
    return tasks;
}

// ---- Receiving ----

void LPlayerTaskStatus::TaskReceiveSweep(TaskContext&) {
    // Safe to repeat in effect, since AddTaskTemplate refuses a template the player already holds;
    // the conditions of such a task are still evaluated first.
    for (const TemplatePtr& task : allTask())
        if (task->AutoReceive) TaskReceive(task);
}

void LPlayerTaskStatus::TaskReceive(const TemplatePtr& task) {
    if (CanReceiveTask(task)) AddTaskTemplate(task);
}

// A template without conditions can be received at once. Otherwise its rows are copied into the
// condition objects that ConditionsManager takes, and all of them must agree.
bool LPlayerTaskStatus::CanReceiveTask(const TemplatePtr& task) {
    const auto& rows = task->ConditionList();
    if (rows.empty()) return true;
    std::vector<std::shared_ptr<OneConditions>> conditions;
    conditions.reserve(rows.size());
    for (const auto& row : rows) {
        auto condition = std::make_shared<OneConditions>();
        condition->Name = row->SystemVariable;
        condition->CompareType = row->CompareType;
        condition->TargetValue = row->TargetValue;
        condition->Parameters = row->Parameters;
        conditions.push_back(std::move(condition));
    }
    return ConditionsManager::AllConditionsAgreed(conditions, nullptr);
}

bool LPlayerTaskStatus::AddTaskTemplate(const TemplatePtr& task) {
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return false;
    // Failed and rewarded tasks count here too, so each template can be received once for as long
    // as its record stays in the list.
    if (GetTaskState(player->TaskList, task->ID)) return false;
    // One clock reading serves the task and its steps, so their starting times are exactly equal.
    const int64_t now = zn::Clock::Now();
    auto record = std::make_shared<IMRoleTask>();
    record->TaskTemplateID = task->ID;
    record->ReceiveTime = now;
    record->ComplateTime = now;
    record->State = IMRoleTaskState::Progress;
    // The list and this function share the record, so the progress entries added below also show
    // up in the player's list.
    player->TaskList.push_back(record);
    for (const auto& step : task->ExcuteList()) {
        auto progress = std::make_shared<IMRoleTaskExcute>();
        progress->PlayerTaskID = record->ID;
        progress->TaskTemplateStepID = step->ID;
        progress->BeginTime = now;
        progress->EndTime = now;
        record->ExcuteList.push_back(std::move(progress));
    }
    return true;
}

// ---- Sweeps ----

void LPlayerTaskStatus::TaskExcuteSweep(TaskContext& context, TaskExcuteType type) {
    const auto player = context.GetPlayerStatus();
    if (!player) return;
    context.RoleData = player;
    // Each sweep walks its own copy: rewards may give items, and an item gain sweeps again inside this one.
    const std::vector<TaskPtr> tasks = player->TaskList;
    // The copy holds shared pointers, so a state changed by a nested sweep is seen here at once,
    // while a task received during this sweep waits for the next one.
    for (const TaskPtr& task : tasks) {
        const TemplatePtr taskTemplate = GetTaskData(task->TaskTemplateID);
        TaskExcute(context, type, task, taskTemplate);
        // Runs whether or not a step of this kind has advanced. A task that met its targets while
        // the player was in the air is therefore finished by a later sweep, even one of another
        // kind.
        TaskComplate(context, task, taskTemplate);
    }
}

void LPlayerTaskStatus::TaskExcute(TaskContext& context, TaskExcuteType type, const TaskPtr& task,
                                   const TemplatePtr& taskTemplate) {
    if (!task || !taskTemplate || task->State != IMRoleTaskState::Progress) return;
    const auto& evaluators = ExcuteProcess();
    // Steps have no order among themselves: each one of the swept kind is evaluated, even when
    // earlier steps are still open.
    for (const auto& step : taskTemplate->ExcuteList()) {
        if (step->ExcuteType != type) continue;
        const auto evaluator = evaluators.find(type);
        if (evaluator == evaluators.end()) {
            if (LGame::ShowLogInfo) zn::Log::Info("TaskExcute need Define ConditionType:{}", zn::EnumName(type));
            // The kind is the same for the whole sweep, so no later step of this task could find
            // an evaluator either.
            return;
        }
        // A true result means that the step is met. Its progress then takes over the template's
        // target value and number, which is the form TaskComplate compares.
        if (!evaluator->second(context, task, step)) continue;
        if (const auto progress = GetTaskExcuteState(task->ExcuteList, step->ID)) {
            progress->TargetValue = step->TargetValue;
            progress->TargetNum = step->TargetNum;
        }
    }
}

// One unfinished step is enough to keep the task in Progress. A template without steps passes
// straight through and is finished by the first sweep that reaches it.
void LPlayerTaskStatus::TaskComplate(TaskContext& context, const TaskPtr& task, const TemplatePtr& taskTemplate) {
    if (!task || !taskTemplate || task->State != IMRoleTaskState::Progress) return;
    for (const auto& step : taskTemplate->ExcuteList()) {
        const auto progress = GetTaskExcuteState(task->ExcuteList, step->ID);
        // A step without a progress entry doesn't hold the task back: if a template has steps 1, 2
        // and 3 but the record has entries for 1 and 2, those two decide.
        if (progress && !step->IsFinishedBy(progress->TargetValue, progress->TargetNum)) return;
    }
    TaskFinish(context, task, taskTemplate);
}

// Does not test the steps itself; a direct call completes the task whatever its progress, provided
// the player and its controller exist and the ground check passes.
void LPlayerTaskStatus::TaskFinish(TaskContext& context, const TaskPtr& task, const TemplatePtr& taskTemplate) {
    if (!task || !taskTemplate) return;
    // A rewarded task stays rewarded: finishing it again would hand its rewards over a second time.
    if (task->State == IMRoleTaskState::GetRewards) return;
    // The player must stand on the ground; the task finishes at a later sweep otherwise.
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    const CharCtr* controller = player->GetComponent<CharCtr>();
    if (!controller) return;
    if (controller->m_CharStatesParams->m_FloatPara == 1 || controller->m_CharStatesParams->m_JumpTimes >= 1) return;

    // Brings every entry up to its step's target, so that the record agrees with the Completed
    // state even when the steps were not met one by one. Entries whose step is not in the template
    // are left as they are.
    for (const auto& progress : task->ExcuteList) {
        if (!progress) continue;
        const auto& steps = taskTemplate->ExcuteList();
        const auto step = std::find_if(steps.begin(), steps.end(),
                                       [&](const auto& s) { return s->ID == progress->TaskTemplateStepID; });
        if (step == steps.end()) continue;
        progress->TargetValue = (*step)->TargetValue;
        progress->TargetNum = (*step)->TargetNum;
    }
    // Has to precede the hand-over, because TaskGetRewards refuses a task that isn't Completed.
    // Without AutoHandover the task stays Completed until its rewards are asked for.
    task->State = IMRoleTaskState::Completed;
    if (taskTemplate->AutoHandover) TaskGetRewards(context, task, taskTemplate);
    // Comes last, so the gate's objects are updated against the task's new state, with automatic
    // rewards already given.
    if (GateController* gate = LMapStatus::GateObjController.Get()) gate->UpdateActiveObjects();
}

void LPlayerTaskStatus::TaskGetRewards(TaskContext&, const TaskPtr& task, const TemplatePtr& taskTemplate) {
    // Accepting Completed alone makes a repeated call harmless: the first one moves the state on,
    // and the next returns here.
    if (!task || !taskTemplate || task->State != IMRoleTaskState::Completed) return;
    // The state moves first: a reward that gives an item sweeps again, and must find this task rewarded.
    task->State = IMRoleTaskState::GetRewards;
    const auto rewards = taskTemplate->EventList();
    for (const auto& row : rewards) {
        auto reward = std::make_shared<OneEvent>();
        reward->Name = row->EventName;
        reward->Params = row->GetAllParamet();
        EventManager::ExcuteEvent(reward);
    }
}

// Entry by template ID for tasks that are handed over separately. Nothing happens when there is no
// player, the task isn't held or it isn't in the Completed state.
void LPlayerTaskStatus::TaskGetRewards(TaskContext& context, int taskTemplateID) {
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    const TaskPtr task = GetTaskState(player->TaskList, taskTemplateID);
    if (!task) return;
    TaskGetRewards(context, task, GetTaskData(taskTemplateID));
}

// A Completed task whose rewards are still waiting can fail as well, and then loses them, since
// TaskGetRewards no longer accepts its state. The state is set before the failure events run, so
// they already find the task failed.
void LPlayerTaskStatus::TaskFailure(const TaskPtr& task) {
    if (!task || task->State == IMRoleTaskState::GetRewards) return;
    task->State = IMRoleTaskState::Failure;
    const auto& events =
        LObjectIndex::ListGateGameEventByTypeAndOwnerID(Entity::GateModelType::TaskFailure, task->TaskTemplateID);
    if (!events.empty()) EventManager::ExcuteAllEvent(events, nullptr, {});
}

// ---- Clearing progress ----

void LPlayerTaskStatus::TaskExcuteClearSweep(TaskContext& context, TaskExcuteType type) {
    const auto player = context.GetPlayerStatus();
    if (!player) return;
    // Walks the live list without a copy, which holds because TaskExcuteClear changes progress
    // entries and neither adds nor removes tasks.
    for (const TaskPtr& task : player->TaskList) TaskExcuteClear(context, type, task);
}

// Sets back the progress of one step kind in a running task; finished, rewarded and failed tasks
// keep theirs.
void LPlayerTaskStatus::TaskExcuteClear(TaskContext& context, TaskExcuteType type, const TaskPtr& task) {
    if (!task || task->State != IMRoleTaskState::Progress) return;
    for (const auto& progress : task->ExcuteList) {
        if (!progress) continue;
        // The step comes directly from its table by ID, so no task template is needed here.
        const auto step = LBase::Get<Entity::ETaskExcute>(progress->TaskTemplateStepID);
        if (!step || step->ExcuteType != type) continue;
        if (type == TaskExcuteType::PlayerKillWithTimeAndNum) {
            // Only this kind needs the "TaskCtr" parameter in the context; the listener holds the
            // running time of the kill count.
            const auto listener = context.GetParamsValue<zn::Ref<TaskCtr>>("TaskCtr");
            TaskCtr& ctr = zn::Deref(listener.Get(), "task listener");
            // The step's target value is its time limit. With "30", a running time of 31.5 clears
            // the progress and restarts the time at 0, while exactly 30 is still within the limit
            // and changes nothing.
            if (Utility::ToFloat(step->TargetValue) < ctr.PlayerKillWithTime) {
                progress->TargetValue.clear();
                progress->TargetNum = 0;
                ctr.PlayerKillWithTime = 0;
            }
        } else {
            progress->TargetValue.clear();
            progress->TargetNum = 0;
        }
    }
}

// ---- Lookups ----

LPlayerTaskStatus::TemplatePtr LPlayerTaskStatus::GetTaskData(int taskTemplateID) {
    for (const TemplatePtr& task : allTask())
        if (task->ID == taskTemplateID) return task;
    return nullptr;
}

// Returns the list's own record, so callers change the player's task through it. Null entries are
// skipped, and since AddTaskTemplate admits one record per template, the first match is enough.
LPlayerTaskStatus::TaskPtr LPlayerTaskStatus::GetTaskState(const std::vector<TaskPtr>& taskList, int taskTemplateID) {
    for (const TaskPtr& task : taskList)
        if (task && task->TaskTemplateID == taskTemplateID) return task;
    return nullptr;
}

// Works like GetTaskState one level down: the shared entry is returned for writing, or null when
// the task has no progress for that step.
std::shared_ptr<IMRoleTaskExcute> LPlayerTaskStatus::GetTaskExcuteState(
    const std::vector<std::shared_ptr<IMRoleTaskExcute>>& excuteList, int stepID) {
    for (const auto& progress : excuteList)
        if (progress && progress->TaskTemplateStepID == stepID) return progress;
    return nullptr;
}

// Kept for callers of the task tracker, which shows nothing.
void LPlayerTaskStatus::FindTaskTrack(int, int) {}
void LPlayerTaskStatus::TaskFailure(TaskContext&, const TaskPtr&) {}

// ---- TaskContext ----

std::shared_ptr<InstanceModel::IMRole> TaskContext::GetPlayerStatus() const {
    return LPlayerStatus::GetCurrentPlayerStatus();
}

// The pointer form of any_cast gives null on another type instead of throwing, and it matches the
// stored type exactly. An int 5 becomes "5" and a bool becomes "True" or "False", but a long or a
// string_view fits none of the cases and gives nothing.
std::optional<std::string> TaskContext::AsText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return std::string(*text);
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return zn::text::FormatFloat(*number);
    if (const auto* number = std::any_cast<double>(&value)) return zn::text::FormatDouble(*number);
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
    return std::nullopt;
}

int TaskContext::TextToInt(const std::string& text) { return Utility::ToInt(text); }
float TaskContext::TextToFloat(const std::string& text) { return Utility::ToFloat(text); }
double TaskContext::TextToDouble(const std::string& text) { return Utility::ToDouble(text); }
bool TaskContext::TextToBool(const std::string& text) { return Utility::ToBool(text); }

void TaskContext::NotConvertible(std::string_view name) {
    zn::Fail("the task parameter \"{}\" is not of the kind asked for", name);
}

}  // namespace Model::Logic
