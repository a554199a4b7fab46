#pragma once
// A side of something: where a choice on the world map looks for the next teleport point.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_ATTACHMENT_TYPE_(X) \
    X(None, 0) \
    X(Up, 1) \
    X(Down, 2) \
    X(Left, 3) \
    X(Right, 4)
// clang-format on

ZN_ENUM(AttachmentType, int, ZN_ATTACHMENT_TYPE_)

}  // namespace Model::Entity
