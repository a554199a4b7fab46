#pragma once
// Licence ranks. Granting a rank takes the first licence row of that rank.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_LICENSE_TYPE_(X) \
    X(TraineeVarnikLicense, 0) \
    X(JuniorVarnik, 1) \
    X(ProfessionalVarnik, 2) \
    X(SuperVarnik, 3) \
    X(VarnikKing, 4) \
    X(VarnikGod, 5)
// clang-format on

ZN_ENUM(LicenseType, int, ZN_LICENSE_TYPE_)

}  // namespace Model::Entity
