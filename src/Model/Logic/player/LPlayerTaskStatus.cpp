#include "Model/Logic/player/LPlayerTaskStatus.h"

#include "Model/Entity/ProgressionRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LPlayerTaskStatus::TaskReceiveSweep(TaskContext&) { NotBuilt("LPlayerTaskStatus::TaskReceiveSweep"); }
void LPlayerTaskStatus::TaskReceive(const TemplatePtr&) { NotBuilt("LPlayerTaskStatus::TaskReceive"); }
bool LPlayerTaskStatus::CanReceiveTask(const TemplatePtr&) {
    NotBuilt("LPlayerTaskStatus::CanReceiveTask");
    return false;
}
bool LPlayerTaskStatus::AddTaskTemplate(const TemplatePtr&) {
    NotBuilt("LPlayerTaskStatus::AddTaskTemplate");
    return false;
}
void LPlayerTaskStatus::TaskExcuteSweep(TaskContext&, Entity::TaskExcuteType) {
    NotBuilt("LPlayerTaskStatus::TaskExcuteSweep");
}
void LPlayerTaskStatus::TaskExcute(TaskContext&, Entity::TaskExcuteType, const TaskPtr&, const TemplatePtr&) {
    NotBuilt("LPlayerTaskStatus::TaskExcute");
}
void LPlayerTaskStatus::TaskComplate(TaskContext&, const TaskPtr&, const TemplatePtr&) {
    NotBuilt("LPlayerTaskStatus::TaskComplate");
}
void LPlayerTaskStatus::TaskFinish(TaskContext&, const TaskPtr&, const TemplatePtr&) {
    NotBuilt("LPlayerTaskStatus::TaskFinish");
}
void LPlayerTaskStatus::TaskGetRewards(TaskContext&, const TaskPtr&, const TemplatePtr&) {
    NotBuilt("LPlayerTaskStatus::TaskGetRewards");
}
void LPlayerTaskStatus::TaskGetRewards(TaskContext&, int) { NotBuilt("LPlayerTaskStatus::TaskGetRewards"); }
void LPlayerTaskStatus::TaskFailure(const TaskPtr&) { NotBuilt("LPlayerTaskStatus::TaskFailure"); }
void LPlayerTaskStatus::TaskExcuteClearSweep(TaskContext&, Entity::TaskExcuteType) {
    NotBuilt("LPlayerTaskStatus::TaskExcuteClearSweep");
}
void LPlayerTaskStatus::TaskExcuteClear(TaskContext&, Entity::TaskExcuteType, const TaskPtr&) {
    NotBuilt("LPlayerTaskStatus::TaskExcuteClear");
}
LPlayerTaskStatus::TemplatePtr LPlayerTaskStatus::GetTaskData(int) {
    NotBuilt("LPlayerTaskStatus::GetTaskData");
    return {};
}
LPlayerTaskStatus::TaskPtr LPlayerTaskStatus::GetTaskState(const std::vector<TaskPtr>&, int) {
    NotBuilt("LPlayerTaskStatus::GetTaskState");
    return {};
}
std::shared_ptr<InstanceModel::IMRoleTaskExcute> LPlayerTaskStatus::GetTaskExcuteState(
    const std::vector<std::shared_ptr<InstanceModel::IMRoleTaskExcute>>&, int) {
    NotBuilt("LPlayerTaskStatus::GetTaskExcuteState");
    return {};
}
void LPlayerTaskStatus::FindTaskTrack(int, int) { NotBuilt("LPlayerTaskStatus::FindTaskTrack"); }
void LPlayerTaskStatus::TaskFailure(TaskContext&, const TaskPtr&) { NotBuilt("LPlayerTaskStatus::TaskFailure"); }

}  // namespace Model::Logic

namespace Model::Logic {

std::shared_ptr<InstanceModel::IMRole> TaskContext::GetPlayerStatus() const {
    NotBuilt("TaskContext::GetPlayerStatus");
    return nullptr;
}

}  // namespace Model::Logic
