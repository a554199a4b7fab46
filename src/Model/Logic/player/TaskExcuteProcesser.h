/*
 * Declares static evaluators that share one signature, so any of them can be bound to a step kind
 * and called alike with the context, the player's task and the step's table row. They hold no
 * state of their own; whatever must outlast a call is in the progress record found through the
 * task.
 */
#pragma once
// The evaluator of each task step kind: true when the step is reached. Counting evaluators also change the
// step's progress record.
#include <memory>

#include "Model/Logic/player/TaskContext.h"

namespace Model::Entity {
class ETaskExcute;
}

namespace Model::InstanceModel {
class IMRoleTask;
}

namespace Model::Logic {

// Both pointers must be set, as the evaluators dereference them unchecked. The context is passed
// by mutable reference, though the evaluators only read it.
class TaskExcuteProcesser {
public:
    using TaskPtr = std::shared_ptr<InstanceModel::IMRoleTask>;
    using StepPtr = std::shared_ptr<Entity::ETaskExcute>;

    static bool KillMonster(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool FinishTask(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    // Reads the inventory in the context's RoleData, so it is false until that is set.
    static bool GetProps(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool DramaHappened(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool ArriveAtAPlace(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool DoorIsOpen(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool TipsHappened(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    // Counts towards TargetNum, unlike GetProps, which compares what is held.
    static bool UseProps(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PlayerUseSkill(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PlayerUseSkillWithState(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PlayerUseSkillHit(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PlayerUseSkillHitWithTargetState(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PlayerUseSkillHitWithTargetDown(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PlayerKillWithTargetState(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PlayerKillWithTimeAndNum(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    // Each call stands for one elapsed unit; the caller sets the pace.
    static bool PlayerNotHurtWithTime(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PickedUpWeapon(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool PickedUpOtherWeapon(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool SpendMoney(TaskContext& context, const TaskPtr& task, const StepPtr& step);

    // Evaluators that no step kind is bound to.
    static bool DeathNpc(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    // This one and Money overwrite the record's TargetValue with the latest report.
    static bool PlayerLevel(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool Money(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool Trigger(TaskContext& context, const TaskPtr& task, const StepPtr& step);
    static bool Props(TaskContext& context, const TaskPtr& task, const StepPtr& step);
};

}  // namespace Model::Logic
