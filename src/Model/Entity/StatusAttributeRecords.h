#pragma once
// What a status does to a character's attributes: flat additions per layer (StatusFightAttribute) and fractions
// of the role's own base values (StatusAttributeScale), both keyed by the status's id.
#include <memory>
#include <string>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/StatusFuncType.h"

namespace Model::Entity {

// A status's flat additions (owner kind Status, owner id the status id). The row applies only while the
// character already has a status function of kind PreStatus, when that is set.
class EStatusFightAttribute : public EBase {
public:
    MODEL_RECORD(EStatusFightAttribute)
    ModelType Type{};
    int OwnerID = 0;
    StatusFuncType PreStatus{};
    MODEL_FIGHT_ATTRIBUTES_
    int POW = 0;  // read from the table; nothing uses it
    int SATK = 0;

    // The working set for `addCount` layers: every figure times the layers; the second jump, armour kind and SATK
    // as they are.
    std::shared_ptr<EFightRoleAttribute> ConvertToEntity(int addCount) const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EStatusFightAttribute;
        EBase::DescribeFields(f);
        f("Type", &S::Type)("OwnerID", &S::OwnerID)("PreStatus", &S::PreStatus);
        DescribeFightAttributes<S>(f);
        f("POW", &S::POW)("SATK", &S::SATK);
    }
};

// The figures added up, move speed and jumps as in a merge; owner, condition, armour kind, POW and SATK stay 0.
std::shared_ptr<EStatusFightAttribute> operator+(const EStatusFightAttribute& a, const EStatusFightAttribute& b);

// A status's additions as fractions of the role's base values, optionally tied to casts of a skill. The scale
// operations work on the fourteen scale fields only (AttackPerent to EnergyDamageDeratePerent).
class EStatusAttributeScale : public EBase {
public:
    MODEL_RECORD(EStatusAttributeScale)
    int OwnerID = 0;
    int SkillID = 0;          // above 0: applies once the skill was cast SkillCastCount times, to NextSkillID hits
    int SkillCastCount = 0;   // casts of SkillID needed
    std::string NextSkillID;  // skill ids joined by "#"
    float AttackPerent = 0;
    float DefendPerent = 0;
    float TolerancePerent = 0;
    float SunderPerent = 0;
    float CriticalPerent = 0;
    float CriticalStrikePerent = 0;
    float PenetratePerent = 0;
    float PenetrateScale = 0;  // added to the penetration ratio as it is, not as a fraction
    float SwordDamageAddPerent = 0;
    float BlowDamageAddPerent = 0;
    float EnergyDamageAddPerent = 0;
    float BlowDamageDeratePerent = 0;
    float SwordDamageDeratePerent = 0;
    float EnergyDamageDeratePerent = 0;
    float EnergyConsumeDeratePerent = 0;  // read from the table; no scale operation carries it

    // The larger of each scale field.
    static std::shared_ptr<EStatusAttributeScale> Max(const EStatusAttributeScale& a, const EStatusAttributeScale& b);
    // Every scale field times `addCount`.
    std::shared_ptr<EStatusAttributeScale> Add(int addCount) const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EStatusAttributeScale;
        EBase::DescribeFields(f);
        f("OwnerID", &S::OwnerID)("SkillID", &S::SkillID)("SkillCastCount", &S::SkillCastCount);
        f("NextSkillID", &S::NextSkillID)("AttackPerent", &S::AttackPerent)("DefendPerent", &S::DefendPerent);
        f("TolerancePerent", &S::TolerancePerent)("SunderPerent", &S::SunderPerent);
        f("CriticalPerent", &S::CriticalPerent)("CriticalStrikePerent", &S::CriticalStrikePerent);
        f("PenetratePerent", &S::PenetratePerent)("PenetrateScale", &S::PenetrateScale);
        f("SwordDamageAddPerent", &S::SwordDamageAddPerent)("BlowDamageAddPerent", &S::BlowDamageAddPerent);
        f("EnergyDamageAddPerent", &S::EnergyDamageAddPerent)("BlowDamageDeratePerent", &S::BlowDamageDeratePerent);
        f("SwordDamageDeratePerent", &S::SwordDamageDeratePerent);
        f("EnergyDamageDeratePerent", &S::EnergyDamageDeratePerent);
        f("EnergyConsumeDeratePerent", &S::EnergyConsumeDeratePerent);
    }
};

// The scale fields summed.
std::shared_ptr<EStatusAttributeScale> operator+(const EStatusAttributeScale& a, const EStatusAttributeScale& b);

}  // namespace Model::Entity
