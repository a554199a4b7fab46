#pragma once
// Where a gate's date and weather come from.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_IS_NOT_SET_DATE_WEAHER_(X) \
    X(WordDateWeather, 1) \
    X(ConfigDateWeather, 2) \
    X(NotSet, 3)
// clang-format on

ZN_ENUM(IsNotSetDateWeaher, int, ZN_IS_NOT_SET_DATE_WEAHER_)

}  // namespace Model::Entity
