#pragma once
// The damage formula: one hit of an attacker on a defender as a whole number of hit points. It combines the
// attack with its attack-type bonus, a secondary weapon's attack, the defence reduced by penetration, a critical
// roll, the damage-kind correction, a floor of 1 and a random spread, in single precision, every conversion to a
// whole number truncating. Statuses take part through the attacking skill's energy transform and extra damage,
// the defender's fear and the revenge marker.
#include <memory>

#include "Model/Entity/AttackType.h"
#include "engine/core/Ref.h"

class CharInstanceModel;

namespace zn {
class SceneObject;
}

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class LFight {
public:
    using Obj = zn::Ref<zn::SceneObject>;
    using IMRolePtr = std::shared_ptr<InstanceModel::IMRole>;

    // The damage to take off (the caller negates it); 0 and no critical without both objects. The attacker's
    // attribute record may be raised in place by an energy transform of the skill.
    static int Damage(const Obj& attackerObj, const Obj& defenderObj, const IMRolePtr& attackerIMRole,
                      const IMRolePtr& defenderIMRole, int hp, float hpScale, Entity::AttackType attackType,
                      bool& isCritical, int skillID, int otherWeaponID);
    // (hp + Attack x hpScale) x the attack-type bonus against the defender's armour x the attack correction.
    static float GetRoleAttack(const CharInstanceModel* attackerModel, const IMRolePtr& attackerIMRole,
                               const IMRolePtr& defenderIMRole, int hp, float hpScale, Entity::AttackType attackType,
                               int skillID);
    // The extra attack of the player's secondary weapon.
    static int GetOtherWeaponAttack(int otherWeaponID);
    // The defence derate, within the configured bounds.
    static float GetRoleDefense(const IMRolePtr& attackerIMRole, const IMRolePtr& defenderIMRole, int hp, float hpScale,
                                Entity::AttackType attackType);
    // The critical extra of this hit; 0 when the roll fails.
    static float GetCritical(const IMRolePtr& attackerIMRole, const IMRolePtr& defenderIMRole);
    // The attacker's damage-kind bonus minus the defender's reduction for the attack type.
    static float GetAttackTypeCorrection(const IMRolePtr& attackerIMRole, const IMRolePtr& defenderIMRole,
                                         Entity::AttackType attackType);
    // One spread value from [-Damage_RandomRange, +Damage_RandomRange].
    static float GetDamageFloat();
};

}  // namespace Model::Logic
