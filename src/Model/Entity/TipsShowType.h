#pragma once
// How a tip's text is shown: in the tips box beside its point, or as a subtitle without the box.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_TIPS_SHOW_TYPE_(X) \
    X(Tips, 0) \
    X(Subtitles, 1)
// clang-format on

ZN_ENUM(TipsShowType, int, ZN_TIPS_SHOW_TYPE_)

}  // namespace Model::Entity
