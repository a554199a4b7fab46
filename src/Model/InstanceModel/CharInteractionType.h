#pragma once
// What a character can be interacted with for, each with its own cool-down.
#include "engine/core/Enum.h"

namespace Model::InstanceModel {

#define ZN_CHAR_INTERACTION_TYPE_(X) X(Harvest, 1) X(BornMonster, 2) X(ReceiveTask, 3)
ZN_ENUM(CharInteractionType, int, ZN_CHAR_INTERACTION_TYPE_)

}  // namespace Model::InstanceModel
