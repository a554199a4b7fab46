#pragma once
// The heroine's hair colours.
#include "engine/core/Enum.h"

namespace Model::InstanceModel {

#define ZN_HAIR_COLOR_(X) X(Yellow, 0) X(Purple, 1) X(Black, 2) X(Blue, 3) X(Brown, 4) X(Red, 5)
ZN_ENUM(HairColor, int, ZN_HAIR_COLOR_)

}  // namespace Model::InstanceModel
