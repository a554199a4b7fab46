#pragma once
// What a task step asks for. A step is tested only when progress of its kind is reported.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_TASK_EXCUTE_TYPE_(X) \
    X(KillMonster, 1) \
    X(FinishTask, 2) \
    X(GetProps, 3) \
    X(DramaHappened, 4) \
    X(ArriveAtAPlace, 5) \
    X(DoorIsOpen, 6) \
    X(TipsHappened, 7) \
    X(UseProps, 8) \
    X(PlayerUseSkill, 9) \
    X(PlayerUseSkillWithState, 10) \
    X(PlayerUseSkillHit, 11) \
    X(PlayerUseSkillHitWithTargetState, 12) \
    X(PlayerUseSkillHitWithTargetDown, 13) \
    X(PlayerKillWithTargetState, 14) \
    X(PlayerKillWithTimeAndNum, 15) \
    X(PlayerNotHurtWithTime, 16) \
    X(PickedUpWeapon, 17) \
    X(PickedUpOtherWeapon, 18) \
    X(SpendMoney, 19)
// clang-format on

ZN_ENUM(TaskExcuteType, int, ZN_TASK_EXCUTE_TYPE_)

}  // namespace Model::Entity
