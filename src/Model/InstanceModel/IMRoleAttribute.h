#pragma once
// The attributes of what a role owns, as the role's saved record keeps them: an attribute set in its saved form,
// one inventory entry and one worn piece. Their public fields are part of the save format.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Entity/ArmorType.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/PropsType.h"
#include "Model/Entity/QualityType.h"
#include "engine/core/Fields.h"

namespace Model::Entity {
class EFightRoleAttribute;
class EProps;
class EPropsFightAttribute;
}  // namespace Model::Entity

namespace Model::InstanceModel {

// An attribute set as saved; the meanings are those of the working set's properties of the same names. It has no
// regeneration scales, owner kind or owner id.
class IMRoleAttribute {
public:
    int LifeLimit = 0;
    double LifeRevertSpeed = 0;
    int EnergyLimit = 0;
    double EnergyRevertSpeed = 0;
    int Attack = 0;
    int Defend = 0;
    int Tolerance = 0;
    int Sunder = 0;
    double CriticalStrikeOdds = 0;
    double Critical = 0;
    int Penetrate = 0;
    double PenetrateScale = 0;
    double MoveSpeed = 0;
    int Jump1Height = 0;
    bool CanJump2 = false;
    int Jump2Height = 0;
    double SwordDamageAdd = 0;
    double BlowDamageAdd = 0;
    double EnergyDamageAdd = 0;
    double SwordDamageDerate = 0;
    double BlowDamageDerate = 0;
    double EnergyDamageDerate = 0;
    double ChaosDamageAdd = 0;
    double ChaosDamageDerate = 0;
    double AttackScale = 0;
    double DefendScale = 0;
    double LifeLimitScale = 0;
    Entity::ArmorType ArmorType{};
    int SATK = 0;
    // The item's random-attribute descriptions ("name_value"); none in a new record.
    std::shared_ptr<std::vector<std::string>> attrList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using A = IMRoleAttribute;
        f("LifeLimit", &A::LifeLimit)("LifeRevertSpeed", &A::LifeRevertSpeed)("EnergyLimit", &A::EnergyLimit);
        f("EnergyRevertSpeed", &A::EnergyRevertSpeed)("Attack", &A::Attack)("Defend", &A::Defend);
        f("Tolerance", &A::Tolerance)("Sunder", &A::Sunder)("CriticalStrikeOdds", &A::CriticalStrikeOdds);
        f("Critical", &A::Critical)("Penetrate", &A::Penetrate)("PenetrateScale", &A::PenetrateScale);
        f("MoveSpeed", &A::MoveSpeed)("Jump1Height", &A::Jump1Height)("CanJump2", &A::CanJump2);
        f("Jump2Height", &A::Jump2Height)("SwordDamageAdd", &A::SwordDamageAdd)("BlowDamageAdd", &A::BlowDamageAdd);
        f("EnergyDamageAdd", &A::EnergyDamageAdd)("SwordDamageDerate", &A::SwordDamageDerate);
        f("BlowDamageDerate", &A::BlowDamageDerate)("EnergyDamageDerate", &A::EnergyDamageDerate);
        f("ChaosDamageAdd", &A::ChaosDamageAdd)("ChaosDamageDerate", &A::ChaosDamageDerate);
        f("AttackScale", &A::AttackScale)("DefendScale", &A::DefendScale)("LifeLimitScale", &A::LifeLimitScale);
        f("ArmorType", &A::ArmorType)("SATK", &A::SATK)("attrList", &A::attrList);
    }

    // A working set with these figures, the attack raised by the fraction `attPer` (single precision, cut toward
    // zero); the attribute list is shared.
    std::shared_ptr<Entity::EFightRoleAttribute> ConvertToEntity(float attPer) const;
    // The text of one attribute by its random-attribute name, as for the working set, except that SATK has none.
    std::optional<std::string> GetAttrValue(std::string_view name) const;
    // The text that names the attribute `name` (the first AttributeDefind row of that name), or none.
    static std::optional<std::string> GetAttributeDefind(std::string_view name);
};

// One material used to strengthen an item.
class IMIntensifyMaterial {
public:
    int MaterialID = 0;  // item row
    int Num = 0;
    std::string AttributeName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MaterialID", &IMIntensifyMaterial::MaterialID)("Num", &IMIntensifyMaterial::Num);
        f("AttributeName", &IMIntensifyMaterial::AttributeName);
    }
};

// The value and display operations that inventory entries and worn pieces share. H is the holder: it gives its
// item id (ItemID), its quality (ItemQuality), its Attribute, and its item and attribute rows. The value
// operations read Attribute, which must be set; the level-bound item needs a current player. Each holder writes
// its own GetBaseDefendValue, where the two differ.
template <class H>
class IMItemValues {
public:
    // The item's own figures before strengthening: the attribute row's value, scaled by quality for equipment.
    int BaseAttackValue();
    int BaseDefendValue();
    int BaseLifeLimit();
    float BaseEnergyRevertSpeed();
    float BaseLifeRevertSpeed();
    float BaseCriticalStrikeOdds();

    int GetAttackValue() const;
    int GetDefendValue() const;
    int GetLifeLimitValue() const;
    double GetCriticalStrikeOddsValue() const;
    double GetCriticalValue() const;

    // Texts of the current value less the strengthening gain.
    std::string GetBaseAttackValue();
    std::string GetBaseLifeLimit();
    std::string GetBaseEnergyRevertSpeed();
    std::string GetBaseLifeRevertSpeed();
    std::string GetBaseCriticalStrikeOdds();
    // Texts of the strengthening gain, none when there is none.
    std::optional<std::string> GetStrengthenAttackValue();
    std::optional<std::string> GetStrengthenDefendValue();
    std::optional<std::string> GetStrengthenifeLimit();
    std::optional<std::string> GetStrengthenEnergyRevertSpeed();
    std::optional<std::string> GetStrengthenLifeRevertSpeed();
    std::optional<std::string> GetStrengthenCriticalStrikeOdds();

private:
    H& Self() { return static_cast<H&>(*this); }
    const H& Self() const { return static_cast<const H&>(*this); }
};

// One inventory entry: one item kind, countable items stacked in Num.
class IMRoleProps : public IMItemValues<IMRoleProps> {
public:
    IMRoleProps();

    std::string ID;  // a new GUID text
    int PropID = 0;
    int Num = 0;
    int64_t GetTime = 0;  // ticks since year 1; when obtained or last added to; not saved
    Entity::PropsType Type{};
    Entity::EquipmentType EquippedPart{};
    Entity::QualityType quality{};
    std::shared_ptr<IMRoleAttribute> Attribute;
    bool IsNew = false;
    int Level = 0;
    std::vector<std::shared_ptr<IMIntensifyMaterial>> IntensifyMaterialLog;
    std::vector<std::string> IntensifyLevelMaterialLog;
    int GateID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using P = IMRoleProps;
        f("ID", &P::ID)("PropID", &P::PropID)("Num", &P::Num)("Type", &P::Type)("EquippedPart", &P::EquippedPart);
        f("quality", &P::quality)("Attribute", &P::Attribute)("IsNew", &P::IsNew)("Level", &P::Level);
        f("IntensifyMaterialLog", &P::IntensifyMaterialLog)("IntensifyLevelMaterialLog", &P::IntensifyLevelMaterialLog);
        f("GateID", &P::GateID);
    }

    int ItemID() const { return PropID; }
    Entity::QualityType ItemQuality() const { return quality; }
    // The item row, kept once found.
    std::shared_ptr<Entity::EProps> GetPropsEntity();
    // The item's attribute row (the first with this item as owner), kept once found; none when there is none.
    std::shared_ptr<Entity::EPropsFightAttribute> GetPropBaseAttribute();
    // Defence subtracts only a positive strengthening gain here.
    std::string GetBaseDefendValue();

private:
    std::shared_ptr<Entity::EPropsFightAttribute> baseAttribute_;
    std::shared_ptr<Entity::EProps> props_;
};

// One worn piece, built from an inventory entry when it is equipped.
class IMRoleEquipment : public IMItemValues<IMRoleEquipment> {
public:
    IMRoleEquipment();

    std::string ID;  // a new GUID text
    int PropsID = 0;
    int Num = 0;                                      // equipping leaves it 0
    std::optional<std::string> PropsPassiveSkillIDs;  // the item row's passive skills, joined by "|"
    Entity::EquipmentSlot Slot = Entity::EquipmentSlot::None;
    Entity::EquipmentType Type{};
    std::shared_ptr<IMRoleAttribute> Attribute;
    Entity::QualityType Quality{};
    int Level = 0;
    int CurrentUse = 0;  // saved; nothing sets it
    int Pow = 0;
    std::vector<std::shared_ptr<IMIntensifyMaterial>> IntensifyMaterialLog;
    std::vector<std::string> IntensifyLevelMaterialLog;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using E = IMRoleEquipment;
        f("ID", &E::ID)("PropsID", &E::PropsID)("Num", &E::Num)("PropsPassiveSkillIDs", &E::PropsPassiveSkillIDs);
        f("Slot", &E::Slot)("Type", &E::Type)("Attribute", &E::Attribute)("Quality", &E::Quality)("Level", &E::Level);
        f("CurrentUse", &E::CurrentUse)("Pow", &E::Pow)("IntensifyMaterialLog", &E::IntensifyMaterialLog);
        f("IntensifyLevelMaterialLog", &E::IntensifyLevelMaterialLog);
    }

    // The slot an item of that equipment part wears in.
    static Entity::EquipmentSlot SlotOf(Entity::EquipmentType part);

    int ItemID() const { return PropsID; }
    Entity::QualityType ItemQuality() const { return Quality; }
    std::shared_ptr<Entity::EProps> GetPropsEntity();
    // Searched again on every call.
    std::shared_ptr<Entity::EPropsFightAttribute> GetPropBaseAttribute();
    // Defence subtracts the gain whatever its sign here.
    std::string GetBaseDefendValue();

private:
    std::shared_ptr<Entity::EProps> props_;
};

extern template class IMItemValues<IMRoleProps>;
extern template class IMItemValues<IMRoleEquipment>;

}  // namespace Model::InstanceModel
