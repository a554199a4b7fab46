#pragma once
// The attributes that equipment gains at random or by strengthening, by the names used wherever an attribute set is
// read or written by name. Penetrate stands for the penetration ratio.
#include "engine/core/Enum.h"

namespace Model::Entity {

// clang-format off
#define ZN_RANDOM_ATTRIBUTE_TYPE_(X) \
    X(LifeLimitScale, 1) \
    X(AttackScale, 2) \
    X(DefendScale, 3) \
    X(Tolerance, 4) \
    X(Sunder, 5) \
    X(Critical, 6) \
    X(CriticalStrikeOdds, 7) \
    X(Penetrate, 8) \
    X(Attack, 9) \
    X(Defend, 10) \
    X(SwordDamageAdd, 11) \
    X(BlowDamageAdd, 12) \
    X(EnergyDamageAdd, 13) \
    X(SwordDamageDerate, 14) \
    X(BlowDamageDerate, 15) \
    X(EnergyDamageDerate, 16) \
    X(MoveSpeed, 17) \
    X(EnergyRevertSpeed, 18) \
    X(LifeLimit, 19) \
    X(ChaosDamageAdd, 20) \
    X(ChaosDamageDerate, 21) \
    X(LifeRevertSpeed, 22)
// clang-format on

ZN_ENUM(RandomAttributeType, int, ZN_RANDOM_ATTRIBUTE_TYPE_)

}  // namespace Model::Entity
