#pragma once
// The editions of the game. The edition is a setting of the build; it decides which publisher's services act.
#include "engine/core/Enum.h"

#define ZN_PLATFORM_TYPE_(X) X(steam, 1) X(tencent, 2) X(gog, 3) X(torvane, 4) X(brimlow, 5) X(test, 6)
ZN_ENUM(PlatformType, int, ZN_PLATFORM_TYPE_)
