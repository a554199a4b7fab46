#pragma once
// The difficulty grade of a play-through; None while none applies.
#include "engine/core/Enum.h"

namespace Model::InstanceModel {

#define ZN_DIFFICULT_TYPE_(X) X(None, 0) X(E, 1) X(D, 2) X(C, 3) X(B, 4) X(A, 5) X(S, 6) X(SS, 7)
ZN_ENUM(DifficultType, int, ZN_DIFFICULT_TYPE_)

}  // namespace Model::InstanceModel
