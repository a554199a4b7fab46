#pragma once
// The fight attribute model: one attribute set per fighter, the tables that carry such sets for roles, skill
// masteries and items, and the small tables the damage rules and the character controllers read beside them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Entity/ArmorType.h"
#include "Model/Entity/AttackType.h"
#include "Model/Entity/EBase.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/ModelType.h"
#include "Model/Entity/QualityType.h"
#include "Model/Entity/RandomAttributeType.h"
#include "engine/scene/Component.h"

namespace Model::InstanceModel {
class IMRoleAttribute;
}

namespace Model::Entity {

class EProps;

// The thirty attribute properties that the role, item and status sets share, in their column order.
#define MODEL_FIGHT_ATTRIBUTES_       \
    int LifeLimit = 0;                \
    float LifeLimitScale = 0;         \
    float LifeRevertSpeed = 0;        \
    float LifeRevertSpeedScale = 0;   \
    int EnergyLimit = 0;              \
    float EnergyRevertSpeed = 0;      \
    float EnergyRevertSpeedScale = 0; \
    int Attack = 0;                   \
    float AttackScale = 0;            \
    int Defend = 0;                   \
    float DefendScale = 0;            \
    int Tolerance = 0;                \
    int Sunder = 0;                   \
    float Critical = 0;               \
    float CriticalStrikeOdds = 0;     \
    int Penetrate = 0;                \
    float PenetrateScale = 0;         \
    float MoveSpeed = 0;              \
    int Jump1Height = 0;              \
    bool CanJump2 = false;            \
    int Jump2Height = 0;              \
    float SwordDamageAdd = 0;         \
    float BlowDamageAdd = 0;          \
    float EnergyDamageAdd = 0;        \
    float SwordDamageDerate = 0;      \
    float BlowDamageDerate = 0;       \
    float EnergyDamageDerate = 0;     \
    float ChaosDamageAdd = 0;         \
    float ChaosDamageDerate = 0;      \
    Entity::ArmorType ArmorType{};

// The columns of MODEL_FIGHT_ATTRIBUTES_ for a record S.
template <class S, class C>
void DescribeFightAttributes(zn::FieldBuilder<C>& f) {
    f("LifeLimit", &S::LifeLimit)("LifeLimitScale", &S::LifeLimitScale)("LifeRevertSpeed", &S::LifeRevertSpeed);
    f("LifeRevertSpeedScale", &S::LifeRevertSpeedScale)("EnergyLimit", &S::EnergyLimit);
    f("EnergyRevertSpeed", &S::EnergyRevertSpeed)("EnergyRevertSpeedScale", &S::EnergyRevertSpeedScale);
    f("Attack", &S::Attack)("AttackScale", &S::AttackScale)("Defend", &S::Defend)("DefendScale", &S::DefendScale);
    f("Tolerance", &S::Tolerance)("Sunder", &S::Sunder)("Critical", &S::Critical);
    f("CriticalStrikeOdds", &S::CriticalStrikeOdds)("Penetrate", &S::Penetrate)("PenetrateScale", &S::PenetrateScale);
    f("MoveSpeed", &S::MoveSpeed)("Jump1Height", &S::Jump1Height)("CanJump2", &S::CanJump2);
    f("Jump2Height", &S::Jump2Height)("SwordDamageAdd", &S::SwordDamageAdd)("BlowDamageAdd", &S::BlowDamageAdd);
    f("EnergyDamageAdd", &S::EnergyDamageAdd)("SwordDamageDerate", &S::SwordDamageDerate);
    f("BlowDamageDerate", &S::BlowDamageDerate)("EnergyDamageDerate", &S::EnergyDamageDerate);
    f("ChaosDamageAdd", &S::ChaosDamageAdd)("ChaosDamageDerate", &S::ChaosDamageDerate)("ArmorType", &S::ArmorType);
}

// One fighter's strength. Rows of the table belong to roles (owner kind Role) and skill masteries (SkillMastery);
// the attribute recalculation also uses the class as a free working set that is no table row.
class EFightRoleAttribute : public EBase {
public:
    MODEL_RECORD(EFightRoleAttribute)
    ModelType Type{};
    int OwnerID = 0;
    MODEL_FIGHT_ATTRIBUTES_
    int SATK = 0;
    // The descriptions of an item's random attributes ("name_value"); not a column, shared by the copies.
    std::shared_ptr<std::vector<std::string>> attrList;

    // The item whose attack, defence and life grow with the player's level.
    static constexpr int kLevelBoundItemId = 296;
    // The item whose attack line shows the player's soul-cage bonus.
    static constexpr int kSoulCageItemId = 466;

    // Folds `other` into this set: most figures add up, move speed and jump heights take the larger, a second
    // jump is allowed when either allows it; owner, armour kind and the attribute list stay this set's.
    void Merge(const EFightRoleAttribute& other);
    void Merge(const std::shared_ptr<EFightRoleAttribute>& other);
    // The saved form of this set; the random-attribute list is shared.
    std::shared_ptr<InstanceModel::IMRoleAttribute> ConvertToStatus() const;

    // The level-bound item adds ⌊level / 2⌋ (life five times that), level being the current player's; reading
    // it needs a current player.
    int GetAttackValue() const;
    int GetDefendValue() const;
    int GetLifeLimitValue() const;
    double GetCriticalStrikeOddsValue() const { return CriticalStrikeOdds; }
    double GetCriticalValue() const { return Critical; }

    // The text of one attribute by its random-attribute name, or none for any other name.
    std::optional<std::string> GetAttrValue(std::string_view name) const;
    // The display lines of every figure that is not zero; `item` is the item row the set belongs to, if any.
    std::vector<std::string> ListAttrValue(const std::shared_ptr<EProps>& item) const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EFightRoleAttribute;
        EBase::DescribeFields(f);
        f("Type", &S::Type)("OwnerID", &S::OwnerID);
        DescribeFightAttributes<S>(f);
        f("SATK", &S::SATK);
    }
};

// The attribute sets of items: owner kind Props, owner id the item id.
class EPropsFightAttribute : public EFightRoleAttribute {
public:
    MODEL_RECORD(EPropsFightAttribute)
    // A free set with this row's figures; owner, id and attribute list stay empty.
    std::shared_ptr<EFightRoleAttribute> ConvertToEntity() const;
};

// The damage factor of an attack kind against an armour kind.
class EAttackTypeBonus : public EBase {
public:
    MODEL_RECORD(EAttackTypeBonus)
    Entity::ArmorType ArmorType{};
    Entity::AttackType AttackType{};
    float Value = 0;

    // The Value of the first row with both kinds, 1 when there is none.
    static float FactorOf(Entity::AttackType attack, Entity::ArmorType armor);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EAttackTypeBonus;
        EBase::DescribeFields(f);
        f("ArmorType", &S::ArmorType)("AttackType", &S::AttackType)("Value", &S::Value);
    }
};

// The text that names one attribute.
class EAttributeDefind : public EBase {
public:
    MODEL_RECORD(EAttributeDefind)
    RandomAttributeType AttrType{};
    std::string AttrDefind;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("AttrType", &EAttributeDefind::AttrType)("AttrDefind", &EAttributeDefind::AttrDefind);
    }
};

// A role's base movement values, copied into the character controller's fields of the same names.
class ERoleBaseAttributeList : public EBase {
public:
    MODEL_RECORD(ERoleBaseAttributeList)
    std::string RoleName;
    float m_ExtraJumpingLimit = 0;
    float m_MovePower = 0;
    float m_WalkPower = 0;
    float m_StandardRunVelocity = 0;
    float m_MinStepVelocity = 0;
    float m_StandardClimbVelocity = 0;
    float m_MinClimbVelocity = 0;
    float m_FloatMovePow = 0;
    float m_JumpPower = 0;
    float m_JumpPrepareTime = 0;
    float m_ClimbForce = 0;
    float m_RopeMoveForce = 0;
    float m_LeaveHoldingDelay = 0;
    bool m_IsIngoreBackAndDown = false;
    int m_DeadStatusID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = ERoleBaseAttributeList;
        EBase::DescribeFields(f);
        f("RoleName", &S::RoleName)("m_ExtraJumpingLimit", &S::m_ExtraJumpingLimit)("m_MovePower", &S::m_MovePower);
        f("m_WalkPower", &S::m_WalkPower)("m_StandardRunVelocity", &S::m_StandardRunVelocity);
        f("m_MinStepVelocity", &S::m_MinStepVelocity)("m_StandardClimbVelocity", &S::m_StandardClimbVelocity);
        f("m_MinClimbVelocity", &S::m_MinClimbVelocity)("m_FloatMovePow", &S::m_FloatMovePow);
        f("m_JumpPower", &S::m_JumpPower)("m_JumpPrepareTime", &S::m_JumpPrepareTime);
        f("m_ClimbForce", &S::m_ClimbForce)("m_RopeMoveForce", &S::m_RopeMoveForce);
        f("m_LeaveHoldingDelay", &S::m_LeaveHoldingDelay)("m_IsIngoreBackAndDown", &S::m_IsIngoreBackAndDown);
        f("m_DeadStatusID", &S::m_DeadStatusID);
    }
};

// One attribute that equipment of one part can gain, with its amount by the item's quality.
class ERandomAttribute : public EBase {
public:
    MODEL_RECORD(ERandomAttribute)
    std::string Tag;
    RandomAttributeType AttributeName{};
    EquipmentType Part{};
    float OrdinaryValue = 0;
    float RareValue = 0;
    float LegendValue = 0;

    // The amount for an item of that quality; 0 for any other quality.
    float ValueFor(QualityType quality) const;
    // Adds the amount for `quality` to the set's attribute of this row's name: a float unchanged, an integer cut
    // toward zero.
    void AddTo(EFightRoleAttribute& set, QualityType quality) const;
    // The row of an attribute for a part, or none.
    static std::shared_ptr<ERandomAttribute> Find(RandomAttributeType name, EquipmentType part);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = ERandomAttribute;
        EBase::DescribeFields(f);
        f("Tag", &S::Tag)("AttributeName", &S::AttributeName)("Part", &S::Part);
        f("OrdinaryValue", &S::OrdinaryValue)("RareValue", &S::RareValue)("LegendValue", &S::LegendValue);
    }
};

// The same columns under another table; nothing reads it.
class ERandomAttributeModel : public ERandomAttribute {
public:
    MODEL_RECORD(ERandomAttributeModel)
};

// Base equipment data kept for the content tools; nothing reads its table.
class EPropEquipmentBaseDataModel : public EBase {
public:
    MODEL_RECORD(EPropEquipmentBaseDataModel)
    EquipmentType Part{};
    std::string Name;
    std::string Notes;
    int Attack = 0;
    int Sunder = 0;
    int LifeLimit = 0;
    int Defend = 0;
    float LifeRevertSpeed = 0;
    float EnergyRevertSpeed = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EPropEquipmentBaseDataModel;
        EBase::DescribeFields(f);
        f("Part", &S::Part)("Name", &S::Name)("Notes", &S::Notes)("Attack", &S::Attack)("Sunder", &S::Sunder);
        f("LifeLimit", &S::LifeLimit)("Defend", &S::Defend)("LifeRevertSpeed", &S::LifeRevertSpeed);
        f("EnergyRevertSpeed", &S::EnergyRevertSpeed);
    }
};

// Makes the attribute tables known to the table loader.
void RegisterFightRecords();

}  // namespace Model::Entity

// Marks a scene object as a piece of equipment in the world; it has no fields and no behaviour.
class EEquipment : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
