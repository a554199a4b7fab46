#include "Model/Logic/player/TaskExcuteProcesser.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

bool TaskExcuteProcesser::KillMonster(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::KillMonster");
    return false;
}
bool TaskExcuteProcesser::FinishTask(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::FinishTask");
    return false;
}
bool TaskExcuteProcesser::GetProps(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::GetProps");
    return false;
}
bool TaskExcuteProcesser::DramaHappened(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::DramaHappened");
    return false;
}
bool TaskExcuteProcesser::ArriveAtAPlace(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::ArriveAtAPlace");
    return false;
}
bool TaskExcuteProcesser::DoorIsOpen(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::DoorIsOpen");
    return false;
}
bool TaskExcuteProcesser::TipsHappened(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::TipsHappened");
    return false;
}
bool TaskExcuteProcesser::UseProps(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::UseProps");
    return false;
}
bool TaskExcuteProcesser::PlayerUseSkill(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerUseSkill");
    return false;
}
bool TaskExcuteProcesser::PlayerUseSkillWithState(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerUseSkillWithState");
    return false;
}
bool TaskExcuteProcesser::PlayerUseSkillHit(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerUseSkillHit");
    return false;
}
bool TaskExcuteProcesser::PlayerUseSkillHitWithTargetState(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerUseSkillHitWithTargetState");
    return false;
}
bool TaskExcuteProcesser::PlayerUseSkillHitWithTargetDown(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerUseSkillHitWithTargetDown");
    return false;
}
bool TaskExcuteProcesser::PlayerKillWithTargetState(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerKillWithTargetState");
    return false;
}
bool TaskExcuteProcesser::PlayerKillWithTimeAndNum(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerKillWithTimeAndNum");
    return false;
}
bool TaskExcuteProcesser::PlayerNotHurtWithTime(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PlayerNotHurtWithTime");
    return false;
}
bool TaskExcuteProcesser::PickedUpWeapon(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PickedUpWeapon");
    return false;
}
bool TaskExcuteProcesser::PickedUpOtherWeapon(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::PickedUpOtherWeapon");
    return false;
}
bool TaskExcuteProcesser::SpendMoney(TaskContext&, const TaskPtr&, const StepPtr&) {
    NotBuilt("TaskExcuteProcesser::SpendMoney");
    return false;
}

}  // namespace Model::Logic
