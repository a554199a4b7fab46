#pragma once
// The item table, and the formula and store tables that only the content tools use. Every thing the heroine can
// pick up, own, use, equip or sell is one item row; the player's records keep item ids and read the rest here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/EBase.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/PropUseType.h"
#include "Model/Entity/PropsType.h"
#include "Model/Entity/QualityType.h"
#include "Model/Entity/RandomAttributeType.h"
#include "Model/Entity/UniquenessType.h"
#include "Model/Entity/WeaponType.h"

namespace Model::Entity {

class EGameCondition;
class EGameEvent;
class ERandomAttribute;

class EProps : public EBase {
public:
    MODEL_RECORD(EProps)
    std::string Icon;   // sprite at "PropsIcon/" + Icon
    std::string Model;  // world model in the item-model pool
    std::string Name;   // language tag of the name
    std::string Tag;
    std::string SignName;  // family key: the levels of one weapon, chip or piece of clothing share it
    int Level = 0;
    int PropsMaxNum = 0;
    int ShortcutMaxNum = 0;
    std::string UseRange;
    std::string Description;
    bool AllowDiscard = false;
    bool AllowSell = false;
    bool CanUse = false;
    bool AllowMultiple = false;
    double SellPrice = 0;
    QualityType Quality{};
    EquipmentType EquippedPart{};
    std::string SkillIDs;  // passive skills granted while equipped, "|" between ids
    PropsType Type{};
    PropUseType UseType{};
    RandomAttributeType SpeacialRanAttr{};
    float SpeacialRanAttrValue = 0;
    std::string Notes;
    int StatusIDs = 0;
    std::string EquipmentName;
    int BornMinGold = 0, BornMaxGold = 0;
    int BornMinMastery = 0, BornMaxMastery = 0;
    float HPRecover = 0;  // a fraction of the life limit
    bool IsIngoreQuailty = false;
    bool IsUseless = false;
    int WeaponIntensify = 0;  // random attribute rows a material gives when it strengthens each slot
    int ClothesIntensify = 0;
    int BootsIntensify = 0;
    UniquenessType UniqueType{};
    bool IsAutoPickup = false;
    bool IsTipsAtTop = false;
    int SkillCode = 0;
    int Pow = 0;
    int UpgradeUse = 0;
    int CastCount = 0;
    float CastCoolTime = 0;
    Model::Entity::WeaponType WeaponType{};
    bool IsDisable = false;

    // The localised name; weapons, magic chips and secondary weapons add their level.
    std::string GetName() const;
    // The digits of `level` from 1 to 10; the empty text for any other level.
    static std::string GetLevelStr(int level);
    // The icon kind of the item's category, or the empty text.
    std::string GetIcon() const;
    // The random attribute row that this material gives when it strengthens the slot `eType`; none for slots other
    // than Weapon, Body and Boots.
    std::shared_ptr<ERandomAttribute> GetRandomAttribute(EquipmentType eType) const;
    // Conditions of using the item, its use events and its pick-up events (owner kinds Props and GetProps), each
    // looked up on first use and kept.
    const std::vector<std::shared_ptr<EGameCondition>>& ConditionList() const;
    const std::vector<std::shared_ptr<EGameEvent>>& EventList() const;
    const std::vector<std::shared_ptr<EGameEvent>>& GetEventList() const;
    // The charges of a secondary weapon: one more while the player has a runnable "AmmunitionDepot" status.
    int GetMaxCastCount() const;
    // The refill time of one charge after the player's "LoadingAccelerator" statuses; 0 without a player.
    float GetMaxCastCoolTime() const;
    // The passive skill ids of SkillIDs, empty pieces skipped.
    std::vector<int> ListSkillIDs() const;
    // The gold an item lying in the world gives when it is sold instead of taken: a fifth of SellPrice, rounded
    // down.
    int GetWorldSellGold() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Icon", &EProps::Icon)("Model", &EProps::Model)("Name", &EProps::Name)("Tag", &EProps::Tag);
        f("SignName", &EProps::SignName)("Level", &EProps::Level)("PropsMaxNum", &EProps::PropsMaxNum);
        f("ShortcutMaxNum", &EProps::ShortcutMaxNum)("UseRange", &EProps::UseRange);
        f("Description", &EProps::Description)("AllowDiscard", &EProps::AllowDiscard);
        f("AllowSell", &EProps::AllowSell)("CanUse", &EProps::CanUse)("AllowMultiple", &EProps::AllowMultiple);
        f("SellPrice", &EProps::SellPrice)("Quality", &EProps::Quality)("EquippedPart", &EProps::EquippedPart);
        f("SkillIDs", &EProps::SkillIDs)("Type", &EProps::Type)("UseType", &EProps::UseType);
        f("SpeacialRanAttr", &EProps::SpeacialRanAttr)("SpeacialRanAttrValue", &EProps::SpeacialRanAttrValue);
        f("Notes", &EProps::Notes)("StatusIDs", &EProps::StatusIDs)("EquipmentName", &EProps::EquipmentName);
        f("BornMinGold", &EProps::BornMinGold)("BornMaxGold", &EProps::BornMaxGold);
        f("BornMinMastery", &EProps::BornMinMastery)("BornMaxMastery", &EProps::BornMaxMastery);
        f("HPRecover", &EProps::HPRecover)("IsIngoreQuailty", &EProps::IsIngoreQuailty);
        f("IsUseless", &EProps::IsUseless)("WeaponIntensify", &EProps::WeaponIntensify);
        f("ClothesIntensify", &EProps::ClothesIntensify)("BootsIntensify", &EProps::BootsIntensify);
        f("UniqueType", &EProps::UniqueType)("IsAutoPickup", &EProps::IsAutoPickup);
        f("IsTipsAtTop", &EProps::IsTipsAtTop)("SkillCode", &EProps::SkillCode)("Pow", &EProps::Pow);
        f("UpgradeUse", &EProps::UpgradeUse)("CastCount", &EProps::CastCount)("CastCoolTime", &EProps::CastCoolTime);
        f("WeaponType", &EProps::WeaponType)("IsDisable", &EProps::IsDisable);
    }

private:
    mutable std::optional<std::vector<std::shared_ptr<EGameCondition>>> conditionList_;
    mutable std::optional<std::vector<std::shared_ptr<EGameEvent>>> eventList_;
    mutable std::optional<std::vector<std::shared_ptr<EGameEvent>>> getEventList_;
};

// Formulas and stores for the content tools.
class EPropsFormula : public EBase {
public:
    MODEL_RECORD(EPropsFormula)
    int ShopID = 0;
    std::string Name;
    std::string Description;
    int NeedGlod = 0;
    int CompoundPropID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("ShopID", &EPropsFormula::ShopID)("Name", &EPropsFormula::Name)("Description", &EPropsFormula::Description);
        f("NeedGlod", &EPropsFormula::NeedGlod)("CompoundPropID", &EPropsFormula::CompoundPropID);
    }
};

class EPropsFormulaItem : public EBase {
public:
    MODEL_RECORD(EPropsFormulaItem)
    int FormulaID = 0;
    int PropsID = 0;
    int NeedNum = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("FormulaID", &EPropsFormulaItem::FormulaID)("PropsID", &EPropsFormulaItem::PropsID);
        f("NeedNum", &EPropsFormulaItem::NeedNum);
    }
};

class EFormulaStoreName : public EBase {
public:
    MODEL_RECORD(EFormulaStoreName)
    std::string FormulaStoreName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("FormulaStoreName", &EFormulaStoreName::FormulaStoreName);
    }
};

class EStore : public EBase {
public:
    MODEL_RECORD(EStore)
    std::string StoreName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("StoreName", &EStore::StoreName);
    }
};

// Goods of a store: an item offered at a price.
class EStoreProps : public EBase {
public:
    MODEL_RECORD(EStoreProps)
    int StoreID = 0;
    int PropID = 0;
    std::string Icon;
    int Number = 0;
    double Price = 0;
    std::string Description;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("StoreID", &EStoreProps::StoreID)("PropID", &EStoreProps::PropID)("Icon", &EStoreProps::Icon);
        f("Number", &EStoreProps::Number)("Price", &EStoreProps::Price)("Description", &EStoreProps::Description);
    }
};

}  // namespace Model::Entity
