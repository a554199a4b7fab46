#pragma once
// Tasks: received from their templates, advanced by sweeps of one step kind, finished, rewarded and failed.
// All class-level; the state is made when the class is first used.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/TaskExcuteType.h"
#include "Model/Logic/player/TaskContext.h"

namespace Model::Entity {
class ETask;
class ETaskExcute;
}  // namespace Model::Entity

namespace Model::InstanceModel {
class IMRoleTask;
class IMRoleTaskExcute;
}  // namespace Model::InstanceModel

namespace Model::Logic {

class LPlayerTaskStatus {
public:
    using TaskPtr = std::shared_ptr<InstanceModel::IMRoleTask>;
    using TemplatePtr = std::shared_ptr<Entity::ETask>;

    static void TaskReceiveSweep(TaskContext& context);
    static void TaskReceive(const TemplatePtr& task);
    static bool CanReceiveTask(const TemplatePtr& task);
    // False when the player already has a task of that template, in any state.
    static bool AddTaskTemplate(const TemplatePtr& task);
    static void TaskExcuteSweep(TaskContext& context, Entity::TaskExcuteType type);
    static void TaskExcute(TaskContext& context, Entity::TaskExcuteType type, const TaskPtr& task,
                           const TemplatePtr& taskTemplate);
    static void TaskComplate(TaskContext& context, const TaskPtr& task, const TemplatePtr& taskTemplate);
    static void TaskFinish(TaskContext& context, const TaskPtr& task, const TemplatePtr& taskTemplate);
    static void TaskGetRewards(TaskContext& context, const TaskPtr& task, const TemplatePtr& taskTemplate);
    static void TaskGetRewards(TaskContext& context, int taskTemplateID);
    static void TaskFailure(const TaskPtr& task);
    static void TaskExcuteClearSweep(TaskContext& context, Entity::TaskExcuteType type);
    static void TaskExcuteClear(TaskContext& context, Entity::TaskExcuteType type, const TaskPtr& task);
    static TemplatePtr GetTaskData(int taskTemplateID);
    static TaskPtr GetTaskState(const std::vector<TaskPtr>& taskList, int taskTemplateID);
    static std::shared_ptr<InstanceModel::IMRoleTaskExcute> GetTaskExcuteState(
        const std::vector<std::shared_ptr<InstanceModel::IMRoleTaskExcute>>& excuteList, int stepID);
    static void FindTaskTrack(int taskID, int stepID);
    static void TaskFailure(TaskContext& context, const TaskPtr& task);

private:
    using StepPtr = std::shared_ptr<Entity::ETaskExcute>;
    using Evaluator = bool (*)(TaskContext&, const TaskPtr&, const StepPtr&);

    // The evaluator of each step kind.
    static const std::map<Entity::TaskExcuteType, Evaluator>& ExcuteProcess();
    // Every task template in table order, taken when first asked for.
    static const std::vector<TemplatePtr>& allTask();
};

}  // namespace Model::Logic
