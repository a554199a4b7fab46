/*
 * Combines and multiplies the attribute figures that statuses give, both flat additions and
 * fractions of base values. Flat rows are merged with operator+ and turned into a working set for
 * a number of layers by ConvertToEntity; fraction rows are merged by sum or by maximum and
 * multiplied by Add. Each operation builds a new record and leaves its operands unchanged. The
 * results carry figures but not the owner or the conditions, so PreStatus and the skill columns
 * have to be tested on the source rows, before they are combined.
 */
#include "Model/Entity/StatusAttributeRecords.h"

#include <algorithm>

#include "Model/Entity/AttributeText.h"

namespace Model::Entity {

using AttributeText::WrapAdd;
using AttributeText::WrapMul;

// PreStatus is not looked at here. The count is not checked either: 0 gives zero figures but still
// hands over CanJump2, ArmorType and SATK, and a negative count turns the signs round.
std::shared_ptr<EFightRoleAttribute> EStatusFightAttribute::ConvertToEntity(int n) const {
    auto s = std::make_shared<EFightRoleAttribute>();
    // Only the float figures use k; the whole-number ones are given n itself, as a float holds
    // every whole number exactly only up to 16777216.
    const float k = static_cast<float>(n);
    s->LifeLimit = WrapMul(LifeLimit, n);
    s->EnergyLimit = WrapMul(EnergyLimit, n);
    s->Attack = WrapMul(Attack, n);
    s->Defend = WrapMul(Defend, n);
    s->Tolerance = WrapMul(Tolerance, n);
    s->Sunder = WrapMul(Sunder, n);
    s->Penetrate = WrapMul(Penetrate, n);
    s->Jump1Height = WrapMul(Jump1Height, n);
    s->Jump2Height = WrapMul(Jump2Height, n);
    s->LifeLimitScale = LifeLimitScale * k;
    s->LifeRevertSpeed = LifeRevertSpeed * k;
    s->LifeRevertSpeedScale = LifeRevertSpeedScale * k;
    s->EnergyRevertSpeed = EnergyRevertSpeed * k;
    s->EnergyRevertSpeedScale = EnergyRevertSpeedScale * k;
    s->AttackScale = AttackScale * k;
    s->DefendScale = DefendScale * k;
    s->Critical = Critical * k;
    s->CriticalStrikeOdds = CriticalStrikeOdds * k;
    s->PenetrateScale = PenetrateScale * k;
    s->MoveSpeed = MoveSpeed * k;
    s->SwordDamageAdd = SwordDamageAdd * k;
    s->BlowDamageAdd = BlowDamageAdd * k;
    s->EnergyDamageAdd = EnergyDamageAdd * k;
    s->SwordDamageDerate = SwordDamageDerate * k;
    s->BlowDamageDerate = BlowDamageDerate * k;
    s->EnergyDamageDerate = EnergyDamageDerate * k;
    s->ChaosDamageAdd = ChaosDamageAdd * k;
    s->ChaosDamageDerate = ChaosDamageDerate * k;
    s->CanJump2 = CanJump2;
    s->ArmorType = ArmorType;
    s->SATK = SATK;
    return s;
}

// Converting a sum gives an ArmorType and SATK of 0, whereas converting each row by itself keeps
// them.
std::shared_ptr<EStatusFightAttribute> operator+(const EStatusFightAttribute& a, const EStatusFightAttribute& b) {
    auto s = std::make_shared<EStatusFightAttribute>();
    s->LifeLimit = WrapAdd(a.LifeLimit, b.LifeLimit);
    s->LifeLimitScale = a.LifeLimitScale + b.LifeLimitScale;
    s->LifeRevertSpeed = a.LifeRevertSpeed + b.LifeRevertSpeed;
    s->LifeRevertSpeedScale = a.LifeRevertSpeedScale + b.LifeRevertSpeedScale;
    s->EnergyLimit = WrapAdd(a.EnergyLimit, b.EnergyLimit);
    s->EnergyRevertSpeed = a.EnergyRevertSpeed + b.EnergyRevertSpeed;
    s->EnergyRevertSpeedScale = a.EnergyRevertSpeedScale + b.EnergyRevertSpeedScale;
    s->Attack = WrapAdd(a.Attack, b.Attack);
    s->AttackScale = a.AttackScale + b.AttackScale;
    s->Defend = WrapAdd(a.Defend, b.Defend);
    s->DefendScale = a.DefendScale + b.DefendScale;
    s->Tolerance = WrapAdd(a.Tolerance, b.Tolerance);
    s->Sunder = WrapAdd(a.Sunder, b.Sunder);
    s->Critical = a.Critical + b.Critical;
    s->CriticalStrikeOdds = a.CriticalStrikeOdds + b.CriticalStrikeOdds;
    s->Penetrate = WrapAdd(a.Penetrate, b.Penetrate);
    s->PenetrateScale = a.PenetrateScale + b.PenetrateScale;
    s->SwordDamageAdd = a.SwordDamageAdd + b.SwordDamageAdd;
    s->BlowDamageAdd = a.BlowDamageAdd + b.BlowDamageAdd;
    s->EnergyDamageAdd = a.EnergyDamageAdd + b.EnergyDamageAdd;
    s->SwordDamageDerate = a.SwordDamageDerate + b.SwordDamageDerate;
    s->BlowDamageDerate = a.BlowDamageDerate + b.BlowDamageDerate;
    s->EnergyDamageDerate = a.EnergyDamageDerate + b.EnergyDamageDerate;
    s->ChaosDamageAdd = a.ChaosDamageAdd + b.ChaosDamageAdd;
    s->ChaosDamageDerate = a.ChaosDamageDerate + b.ChaosDamageDerate;
    // Across rows these take the larger value instead of adding up: speeds of 0.5 and 0.3 give
    // 0.5, where Attack 10 and 5 give 15. ConvertToEntity does multiply them, so two layers of 0.5
    // make 1.0 while the row added to itself stays at 0.5. A negative value loses to a 0 in the
    // other row.
    s->MoveSpeed = std::max(a.MoveSpeed, b.MoveSpeed);
    s->Jump1Height = std::max(a.Jump1Height, b.Jump1Height);
    s->Jump2Height = std::max(a.Jump2Height, b.Jump2Height);
    s->CanJump2 = a.CanJump2 || b.CanJump2;
    return s;
}

namespace {

// The fourteen scale fields, for the field-by-field operations.
constexpr float EStatusAttributeScale::*kScaleFields[] = {
    &EStatusAttributeScale::AttackPerent,
    &EStatusAttributeScale::DefendPerent,
    &EStatusAttributeScale::TolerancePerent,
    &EStatusAttributeScale::SunderPerent,
    &EStatusAttributeScale::CriticalPerent,
    &EStatusAttributeScale::CriticalStrikePerent,
    &EStatusAttributeScale::PenetratePerent,
    &EStatusAttributeScale::PenetrateScale,
    &EStatusAttributeScale::SwordDamageAddPerent,
    &EStatusAttributeScale::BlowDamageAddPerent,
    &EStatusAttributeScale::EnergyDamageAddPerent,
    &EStatusAttributeScale::BlowDamageDeratePerent,
    &EStatusAttributeScale::SwordDamageDeratePerent,
    &EStatusAttributeScale::EnergyDamageDeratePerent,
};

}  // namespace

// SkillID, SkillCastCount and NextSkillID keep their defaults, so the sum is no longer tied to a
// skill.
std::shared_ptr<EStatusAttributeScale> operator+(const EStatusAttributeScale& a, const EStatusAttributeScale& b) {
    auto s = std::make_shared<EStatusAttributeScale>();
    for (auto field : kScaleFields) (*s).*field = a.*field + b.*field;
    return s;
}

// The choice is made per field, so the result can mix both rows: AttackPerent 0.1 and 0.3 with
// DefendPerent 0.2 and 0 give 0.3 and 0.2. A negative fraction loses to a 0.
std::shared_ptr<EStatusAttributeScale> EStatusAttributeScale::Max(const EStatusAttributeScale& a,
                                                                  const EStatusAttributeScale& b) {
    auto s = std::make_shared<EStatusAttributeScale>();
    for (auto field : kScaleFields) (*s).*field = std::max(a.*field, b.*field);
    return s;
}

// Multiplies rather than adds: AttackPerent 0.05 with a count of 3 gives 0.15, and a count of 0
// gives zeros.
std::shared_ptr<EStatusAttributeScale> EStatusAttributeScale::Add(int addCount) const {
    auto s = std::make_shared<EStatusAttributeScale>();
    const float k = static_cast<float>(addCount);
    for (auto field : kScaleFields) (*s).*field = this->*field * k;
    return s;
}

}  // namespace Model::Entity
