#pragma once
// The kind of progress that advances an achievement.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_ACHIEVEMENT_TYPE_(X) \
    X(None, 0) \
    X(NoviceTest, 1) \
    X(ObtainALicense, 2) \
    X(Strengthen, 3) \
    X(KillTheMonster, 4) \
    X(AchievementNum, 5) \
    X(Difficult, 6) \
    X(TiaoZhan, 7)
// clang-format on

ZN_ENUM(AchievementType, int, ZN_ACHIEVEMENT_TYPE_)

}  // namespace Model::Entity
