#pragma once
// Where a received task stands.
#include "engine/core/Enum.h"

namespace Model::InstanceModel {

#define ZN_IM_ROLE_TASK_STATE_(X) X(Progress, 0) X(Completed, 1) X(GetRewards, 2) X(Failure, 3)
ZN_ENUM(IMRoleTaskState, int, ZN_IM_ROLE_TASK_STATE_)

}  // namespace Model::InstanceModel
