#pragma once
// What drives the gameplay camera's position.
#include "engine/core/Enum.h"

// clang-format off
#define ZN_CAMERA_POSITION_CHANGE_STATE_(X) \
    X(Follow, 1) \
    X(FocusObj, 3)
// clang-format on
ZN_ENUM(CameraPositionChangeState, int, ZN_CAMERA_POSITION_CHANGE_STATE_)
