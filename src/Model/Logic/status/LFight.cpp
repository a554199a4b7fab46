// The damage formula and its parts.
#include "Model/Logic/status/LFight.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

int LFight::Damage(const Obj&, const Obj&, const IMRolePtr&, const IMRolePtr&, int, float, Entity::AttackType,
                   bool& isCritical, int, int) {
    NotBuilt("LFight::Damage");
    isCritical = false;
    return 0;
}

float LFight::GetRoleAttack(const CharInstanceModel*, const IMRolePtr&, const IMRolePtr&, int, float,
                            Entity::AttackType, int) {
    NotBuilt("LFight::GetRoleAttack");
    return 0;
}

int LFight::GetOtherWeaponAttack(int) {
    NotBuilt("LFight::GetOtherWeaponAttack");
    return 0;
}

float LFight::GetRoleDefense(const IMRolePtr&, const IMRolePtr&, int, float, Entity::AttackType) {
    NotBuilt("LFight::GetRoleDefense");
    return 0;
}

float LFight::GetCritical(const IMRolePtr&, const IMRolePtr&) {
    NotBuilt("LFight::GetCritical");
    return 0;
}

float LFight::GetAttackTypeCorrection(const IMRolePtr&, const IMRolePtr&, Entity::AttackType) {
    NotBuilt("LFight::GetAttackTypeCorrection");
    return 0;
}

float LFight::GetDamageFloat() {
    NotBuilt("LFight::GetDamageFloat");
    return 0;
}

}  // namespace Model::Logic
