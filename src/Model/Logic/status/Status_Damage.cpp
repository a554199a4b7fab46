// Damage modifiers, parry, blade rebound, rebound, energy saving, emphasis, area widening and percent bonuses.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

int Status::GetSkillEmphasisID(const Obj&, int) {
    NotBuilt("Status::GetSkillEmphasisID");
    return 0;
}

bool Status::DefendSkill(const Obj&, const Obj&, const std::string&) {
    NotBuilt("Status::DefendSkill");
    return false;
}

bool Status::TriggerReboundKnife(const Obj&, const Obj&, const std::string&) {
    NotBuilt("Status::TriggerReboundKnife");
    return false;
}

float Status::GetSkillEnergyDeratePerent(const Obj&, int) {
    NotBuilt("Status::GetSkillEnergyDeratePerent");
    return 0;
}

float Status::GetHideEffectPerent(const Obj&, const Obj&, int, const std::string&, float) {
    NotBuilt("Status::GetHideEffectPerent");
    return 1;
}

int Status::TriggerDamageAdd(const Obj&, const Obj&, int damage, int) {
    NotBuilt("Status::TriggerDamageAdd");
    return damage;
}

int Status::TriggerDamageDrate(const Obj&, const Obj&, int damage, int) {
    NotBuilt("Status::TriggerDamageDrate");
    return damage;
}

float Status::GetMaxPercent(const Obj&, Entity::StatusFuncType) {
    NotBuilt("Status::GetMaxPercent");
    return 0;
}

float Status::GetAddPercent(const Obj&, Entity::StatusFuncType) {
    NotBuilt("Status::GetAddPercent");
    return 0;
}

int Status::GetMaxDamage(const Obj&, const Obj&) {
    NotBuilt("Status::GetMaxDamage");
    return 0;
}

Status::Obj Status::GetNewAreaObj(const Obj& areaObj, const Holder&) {
    NotBuilt("Status::GetNewAreaObj");
    return areaObj;
}

std::optional<std::string> Status::GetAttackType(const Obj&) {
    NotBuilt("Status::GetAttackType");
    return std::nullopt;
}

void Status::ClearAllDebuffer(const Obj&) { NotBuilt("Status::ClearAllDebuffer"); }

void Status::TriggerRebound(const Obj&, const Obj&, const std::string&, int) { NotBuilt("Status::TriggerRebound"); }

}  // namespace Model::Logic
