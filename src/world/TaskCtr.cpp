/*
 * Adds up play time on each frame and drives the tasks from a repeating call that the first frame
 * starts. A run of TaskListener builds one context and passes it through its sweeps in order.
 */
#include "world/TaskCtr.h"

#include <any>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "engine/core/Time.h"

void TaskCtr::OnFirstFrame() {
    // At once, then every second of game time; a stopped clock holds it.
    CallLater(
        "TaskListener", 0, [this] { TaskListener(); }, 1);
}

void TaskCtr::OnFrame() {
    if (auto* game = Model::DAL::StatusManager::Instance().GStatus.get()) game->GameTimeLength += zn::Time::Delta();
}

void TaskCtr::TaskListener() {
    using Model::Logic::LPlayerTaskStatus;
    // A skipped run is not made up later, so PlayerKillWithTime does not grow during a stop or a
    // gate change.
    if (Model::Logic::LGame::IsStop || Model::Logic::LMapStatus::InGateChange) return;
    PlayerKillWithTime += 1;
    Model::Logic::TaskContext context;
    LPlayerTaskStatus::TaskReceiveSweep(context);
    using Model::Entity::TaskExcuteType;
    for (auto kind : {TaskExcuteType::FinishTask, TaskExcuteType::GetProps, TaskExcuteType::ArriveAtAPlace,
                      TaskExcuteType::PlayerNotHurtWithTime})
        LPlayerTaskStatus::TaskExcuteSweep(context, kind);
    // Set before the last sweep, which finds this controller through the context.
    context.SetParamsValue("TaskCtr", GetRef<TaskCtr>());
    LPlayerTaskStatus::TaskExcuteClearSweep(context, TaskExcuteType::PlayerKillWithTimeAndNum);
}
