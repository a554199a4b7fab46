// Skill damage, combo, cooldown, missile, drop, reload, alert and rank bonuses, and the stateful triggers.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void Status::GetSkillDamage(const Obj&, int, int&, float&) { NotBuilt("Status::GetSkillDamage"); }

void Status::GetSkillExtraDamage(const Obj&, int, int&, float&) { NotBuilt("Status::GetSkillExtraDamage"); }

void Status::InherentSkillExtraDamage(const Obj&, int, int&, float&) { NotBuilt("Status::InherentSkillExtraDamage"); }

int Status::GetSkillExtraComboCount(const Obj&, int) {
    NotBuilt("Status::GetSkillExtraComboCount");
    return 0;
}

std::string Status::GetSkillExtraComboAttack(const Obj&, int, int) {
    NotBuilt("Status::GetSkillExtraComboAttack");
    return "0#0";
}

float Status::GetSkillCoolingTimePercent(const Obj&, int) {
    NotBuilt("Status::GetSkillCoolingTimePercent");
    return 0;
}

bool Status::IsInvalidForAllEnemyInArea(const Obj&, int) {
    NotBuilt("Status::IsInvalidForAllEnemyInArea");
    return false;
}

bool Status::IsTriggerStatusBySkillID(const Obj&, Entity::StatusFuncType, int) {
    NotBuilt("Status::IsTriggerStatusBySkillID");
    return false;
}

int Status::TriggerAddMissileNum(const Obj&, int) {
    NotBuilt("Status::TriggerAddMissileNum");
    return 0;
}

std::string Status::GetNewEffectName(const Obj&, const std::string& oldName) {
    NotBuilt("Status::GetNewEffectName");
    return oldName;
}

float Status::GetWeaponAttackScale(const Obj&, int) {
    NotBuilt("Status::GetWeaponAttackScale");
    return 0;
}

std::optional<std::string> Status::GetChangAttackType(const std::shared_ptr<InstanceModel::IMRoleEquipment>&,
                                                      const Rows&) {
    NotBuilt("Status::GetChangAttackType");
    return std::nullopt;
}

float Status::TriggerDropPropNumPercent(const Obj&, bool) {
    NotBuilt("Status::TriggerDropPropNumPercent");
    return 0;
}

void Status::TriggerDropGoldNumAdd(const Obj&) { NotBuilt("Status::TriggerDropGoldNumAdd"); }

int Status::BattleDamageAdd(const Obj&, const Obj&, int damage, int) {
    NotBuilt("Status::BattleDamageAdd");
    return damage;
}

int Status::SpeciesCategoryDamageAdd(const Obj&, const Obj&, int damage, int) {
    NotBuilt("Status::SpeciesCategoryDamageAdd");
    return damage;
}

float Status::LowerAlertDistance(const Obj&, const Obj&) {
    NotBuilt("Status::LowerAlertDistance");
    return 1;
}

int Status::VarnikIsGloryAttackAdd(const Obj&) {
    NotBuilt("Status::VarnikIsGloryAttackAdd");
    return 0;
}

int Status::VarnikIsGloryDefenseAdd(const Obj&, int defense) {
    NotBuilt("Status::VarnikIsGloryDefenseAdd");
    return defense;
}

int Status::SoulCageAttackAdd(const Obj& character) {
    if (!character) return 0;
    NotBuilt("Status::SoulCageAttackAdd");
    return 0;
}

bool Status::Confusion(const Obj&) {
    NotBuilt("Status::Confusion");
    return false;
}

bool Status::IsFuncTypeCanExecute(const Obj& launcher, Entity::StatusFuncType) {
    if (!launcher) return false;
    NotBuilt("Status::IsFuncTypeCanExecute");
    return false;
}

bool Status::HaveWeaponType(Entity::WeaponType) {
    NotBuilt("Status::HaveWeaponType");
    return false;
}

float Status::LoadingAccelerator(const Obj& launcher, float oldTime) {
    if (!launcher) return 0;
    NotBuilt("Status::LoadingAccelerator");
    return oldTime;
}

void Status::TriggerShadowDanceEvent(const Obj&, const Obj&) { NotBuilt("Status::TriggerShadowDanceEvent"); }

void Status::TriggerUseShortcutKey(const Obj&) { NotBuilt("Status::TriggerUseShortcutKey"); }

void Status::RoleStatusTrigger(const Obj&, Entity::StatusFuncType, bool) { NotBuilt("Status::RoleStatusTrigger"); }

void Status::TriggerStatisticsKillCharByCamp(const Obj&, const Obj&) {
    NotBuilt("Status::TriggerStatisticsKillCharByCamp");
}

void Status::CheckHPChange(const Obj&) { NotBuilt("Status::CheckHPChange"); }

void Status::RevengeMarker(const Obj&, const Obj&) { NotBuilt("Status::RevengeMarker"); }

void Status::BeAttackedAddBuff(const Obj&, const Obj&, int) { NotBuilt("Status::BeAttackedAddBuff"); }

void Status::AutomaticInjection(const Obj&) { NotBuilt("Status::AutomaticInjection"); }

}  // namespace Model::Logic
