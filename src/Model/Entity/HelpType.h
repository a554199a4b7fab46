#pragma once
// The kind of a help page.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_HELP_TYPE_(X) \
    X(Image, 1) \
    X(Gif, 2)
// clang-format on

ZN_ENUM(HelpType, int, ZN_HELP_TYPE_)

}  // namespace Model::Entity
