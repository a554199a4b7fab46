#pragma once
// A kind of weather.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_WEATHER_TYPE_(X) \
    X(None, 0) \
    X(Foggy, 1) \
    X(Sunny, 2) \
    X(Cloudy, 3) \
    X(SandStorm, 4) \
    X(Rain, 5)
// clang-format on

ZN_ENUM(WeatherType, int, ZN_WEATHER_TYPE_)

}  // namespace Model::Entity
