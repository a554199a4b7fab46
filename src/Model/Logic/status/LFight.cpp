// The damage formula and its parts. Everything is single precision and every conversion to a whole number cuts
// toward zero, so the figures match the hand-worked tables of the designers.
#include "Model/Logic/status/LFight.h"

#include <algorithm>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

namespace {

using Entity::StatusFuncType;
using InstanceModel::IMRoleAttribute;

// The attribute record of a role that must be there; it is held while used, since a recalculation may replace it.
std::shared_ptr<IMRoleAttribute> AttributesOf(const LFight::IMRolePtr& role, const char* what) {
    auto attr = zn::Deref(role.get(), what).FightAttribute;
    // Both checks carry the same label, so the label alone does not tell whether the role or its
    // attribute record was absent.
    zn::Deref(attr.get(), what);
    return attr;
}

// A character without a status holder counts as having no status, so Damage then takes its
// ordinary path for both fear and the revenge marker.
bool Holds(const CharInstanceModel* holder, StatusFuncType kind) { return holder && holder->IsHaveCurrentStatus(kind); }

}  // namespace

int LFight::Damage(const Obj& attackerObj, const Obj& defenderObj, const IMRolePtr& attackerIMRole,
                   const IMRolePtr& defenderIMRole, int hp, float hpScale, Entity::AttackType attackType,
                   bool& isCritical, int skillID, int otherWeaponID) {
    if (!attackerObj || !defenderObj) {
        isCritical = false;
        return 0;
    }
    CharInstanceModel* attackerModel = attackerObj->GetComponent<CharInstanceModel>();
    const CharInstanceModel* defenderModel = defenderObj->GetComponent<CharInstanceModel>();

    // The skill's energy transform raises the attacker's attributes in place and scales the hit.
    if (attackerModel) {
        if (const auto transform = attackerModel->GetEnergyTransformAddInfo(skillID)) {
            auto& role = zn::Deref(attackerIMRole.get(), "attacker's role record");
            // This must precede the Get... calls below, which read the attributes again through
            // the role. The result is stored in the role itself, so it outlasts this hit.
            role.FightAttribute = attackerModel->SetRoleTransformAttribute(role.FightAttribute, transform);
            // The flat part loses its fraction here while hpScale keeps its own: with a factor of
            // 1.5, hp 15 becomes 22 and hpScale 1.5 becomes 2.25.
            hp = zn::ToInt(static_cast<float>(hp) * transform->m_HpChangePer);
            hpScale *= transform->m_HpChangePer;
        }
    }

    // Both calls take hp and hpScale by reference, so the second works on what the first left.
    // Coming after the transform, whatever they add is not multiplied by m_HpChangePer.
    Status::GetSkillExtraDamage(attackerObj, skillID, hp, hpScale);
    Status::InherentSkillExtraDamage(attackerObj, skillID, hp, hpScale);

    const float attack = GetRoleAttack(attackerModel, attackerIMRole, defenderIMRole, hp, hpScale, attackType, skillID);
    // Kept apart from attack because the armour bonus and Damage_AttackCorrection do not apply to
    // it; defence, critical and correction do.
    const int weapon = GetOtherWeaponAttack(otherWeaponID);
    const float derate = GetRoleDefense(attackerIMRole, defenderIMRole, hp, hpScale, attackType);
    // Fear cancels the whole derate, including the configured minimum that GetRoleDefense would
    // otherwise guarantee.
    const float defenceFactor = Holds(defenderModel, StatusFuncType::Fear) ? 1.0f : 1.0f - derate;

    // The roll is made even when the marker or a stored critical replaces its result below.
    float critical = GetCritical(attackerIMRole, defenderIMRole);
    if (Holds(defenderModel, StatusFuncType::BeRevengeMarker))
        critical = static_cast<float>(AttributesOf(attackerIMRole, "attacker's attributes")->Critical);

    // Compares record identity, so only a hit made with the current player's own role record can
    // spend a stored critical. It sets the extra to exactly 1, doubling the hit, and replaces even
    // a larger rolled value; one is spent even if the roll had succeeded.
    if (attackerIMRole && attackerIMRole == LPlayerStatus::GetCurrentPlayerStatus()) {
        if (auto* controller = attackerObj->GetComponent<PlayerController>();
            controller && controller->OtherCritNumber >= 1) {
            critical = 1;
            --controller->OtherCritNumber;
        }
    }
    // The flag follows the extra and not the roll: a successful roll with a Critical of 0 is
    // reported as no critical.
    isCritical = critical > 0;

    const float correction = GetAttackTypeCorrection(attackerIMRole, defenderIMRole, attackType);
    float value = (attack + static_cast<float>(weapon)) * defenceFactor;
    value = value * (1.0f + critical);
    value = value * (1.0f + correction);
    // The floor of 1; a value that is not a number takes the floor too.
    if (!(value >= 1.0f)) value = 1.0f;
    // The spread is applied after the floor, so a value of 1 with a spread of -0.1 gives 0.9 and
    // truncates to 0.
    return zn::ToInt(value * (1.0f + GetDamageFloat()));
}

// The holder and the skill id are not read, since Damage has already worked the skill into hp and
// hpScale. Example: hp 20, Attack 100, hpScale 1.5 and a bonus of 0.5 give 170 x 0.5 = 85 before
// the attack correction.
float LFight::GetRoleAttack(const CharInstanceModel*, const IMRolePtr& attackerIMRole, const IMRolePtr& defenderIMRole,
                            int hp, float hpScale, Entity::AttackType attackType, int) {
    const auto attacker = AttributesOf(attackerIMRole, "attacker's attributes");
    const auto defender = AttributesOf(defenderIMRole, "defender's attributes");
    const float bonus = Entity::EAttackTypeBonus::FactorOf(attackType, defender->ArmorType);
    const float attack = static_cast<float>(hp) + static_cast<float>(attacker->Attack) * hpScale;
    return attack * bonus * LConfig::Damage_AttackCorrection;
}

// Looks the weapon up in the current player's lists, whoever the attacker is, and answers 0 as
// soon as a link is missing: no id, no item row, no player, no matching list entry or no attribute
// row.
int LFight::GetOtherWeaponAttack(int otherWeaponID) {
    if (otherWeaponID == 0) return 0;
    const auto item = LBase::Get<Entity::EProps>(otherWeaponID);
    if (!item) return 0;
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return 0;

    std::shared_ptr<Entity::EPropsFightAttribute> row;
    for (const auto& entry : player->OtherWeaponList) {
        if (!entry || entry->PropsID != item->ID) continue;
        const auto rows = LBase::Query<Entity::EPropsFightAttribute>([&](const Entity::EPropsFightAttribute& r) {
            return r.OwnerID == item->ID && r.Type == Entity::ModelType::Props;
        });
        if (!rows.empty()) {
            row = rows.front();
            break;
        }
    }
    if (!row) return 0;

    int weapon = row->Attack;
    // Upgrades are matched by SignName, not by id, and only the first match counts. The product is
    // truncated here and again after SATK: Attack 45 with an addition of 0.5 gives 67, then SATK
    // 50 gives 100, where a single truncation at the end would give 101.
    for (const auto& upgrade : player->EquipmentUpgradeList) {
        if (upgrade && upgrade->PropsSignal == item->SignName) {
            weapon = zn::ToInt(static_cast<float>(weapon) * (1.0f + upgrade->AttackAddition));
            break;
        }
    }
    // SATK is a percent: 50 makes the secondary weapon hit half as hard again.
    const int satk = AttributesOf(player, "player's attributes")->SATK;
    return zn::ToInt((1.0f + static_cast<float>(satk) / 100.0f) * static_cast<float>(weapon));
}

// Penetration is taken off the ratio, not off Defend. With Defend 300, a coefficient of 700 and
// PenetrateScale 0.1 the derate is 0.3 - 0.1 = 0.2, before the bounds.
float LFight::GetRoleDefense(const IMRolePtr& attackerIMRole, const IMRolePtr& defenderIMRole, int, float,
                             Entity::AttackType) {
    const auto attacker = AttributesOf(attackerIMRole, "attacker's attributes");
    const auto defender = AttributesOf(defenderIMRole, "defender's attributes");
    const float defend = static_cast<float>(std::max(defender->Defend, 0));
    float ratio =
        defend / (LConfig::Damage_LevelDefendCoefficient + defend) - static_cast<float>(attacker->PenetrateScale);
    // A ratio that is not a number (no defence and no coefficient) counts as none.
    if (!(ratio > 0.0f)) ratio = 0.0f;
    // The lower bound comes after penetration, so even full penetration leaves
    // Damage_MinDerateScale in force.
    return std::min(std::max(ratio, LConfig::Damage_MinDerateScale), LConfig::Damage_MaxDerateScale);
}

float LFight::GetCritical(const IMRolePtr& attackerIMRole, const IMRolePtr&) {
    const auto attacker = AttributesOf(attackerIMRole, "attacker's attributes");
    const float odds =
        std::min(std::max(static_cast<float>(attacker->CriticalStrikeOdds), LConfig::Damage_MinCriticalScale),
                 LConfig::Damage_MaxCriticalScale);
    const int draw = zn::Random::Range(0, 100);
    // Odds are a fraction and the comparison includes equality: with odds of 0.25 a draw of 25
    // succeeds and 26 fails.
    return odds * 100.0f >= static_cast<float>(draw) ? static_cast<float>(attacker->Critical) : 0.0f;
}

// The result is a signed fraction that Damage adds to 1: a bonus of 0.25 against a reduction of
// 0.5 gives -0.25, three quarters of the hit. Both roles need attributes even for kinds that fall
// to the default.
float LFight::GetAttackTypeCorrection(const IMRolePtr& attackerIMRole, const IMRolePtr& defenderIMRole,
                                      Entity::AttackType attackType) {
    const auto a = AttributesOf(attackerIMRole, "attacker's attributes");
    const auto d = AttributesOf(defenderIMRole, "defender's attributes");
    switch (attackType) {
        case Entity::AttackType::Blade:
            return static_cast<float>(a->SwordDamageAdd) - static_cast<float>(d->SwordDamageDerate);
        case Entity::AttackType::Special:
            return static_cast<float>(a->BlowDamageAdd) - static_cast<float>(d->BlowDamageDerate);
        case Entity::AttackType::Energy:
            return static_cast<float>(a->EnergyDamageAdd) - static_cast<float>(d->EnergyDamageDerate);
        case Entity::AttackType::Chaos:
            return static_cast<float>(a->ChaosDamageAdd) - static_cast<float>(d->ChaosDamageDerate);
        default:
            return 0.0f;
    }
}

// Each call draws anew, so a hit must call it once. A range of 0.25 spreads 200 over 150 to 250.
float LFight::GetDamageFloat() {
    const float range = LConfig::Damage_RandomRange;
    return zn::Random::Range(-range, range);
}

}  // namespace Model::Logic
