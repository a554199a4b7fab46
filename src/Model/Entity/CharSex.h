#pragma once
// A character's sex.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_CHAR_SEX_(X) \
    X(Unknow, 0) \
    X(Male, 1) \
    X(Woman, 2)
// clang-format on

ZN_ENUM(CharSex, int, ZN_CHAR_SEX_)

}  // namespace Model::Entity
