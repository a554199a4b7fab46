/*
 * Combines, converts and prints fight attribute sets, and looks up the tables of damage factors
 * and random attributes. An item's row becomes a free set through ConvertToEntity; AddTo can raise
 * that set by random attribute rows, Merge folds one set into another, and ConvertToStatus copies
 * the result into its saved form. The sets hold only their own figures: the level growth of one
 * item and the soul-cage bonus of another are read from the current player whenever a value or a
 * display line is asked for. Table rows come from LBase at each lookup.
 */
#include "Model/Entity/FightRecords.h"

#include <algorithm>
#include <optional>

#include "Model/DAL/TableType.h"
#include "Model/Entity/AttributeText.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "engine/core/Check.h"

namespace Model::Entity {

using AttributeText::WrapAdd;

namespace {

// ⌊level / 2⌋ of the current player's role record, which must exist.
int PlayerLevelStep() {
    // The local keeps hold of the record while Level is read through it. The halving drops the
    // remainder, so level 7 gives 3.
    const auto role = Logic::LPlayerStatus::GetCurrentPlayerStatus();
    return AttributeText::HalfLevel(zn::Deref(role.get(), "current player's role record").Level);
}

// A set's display line: the localised key (itself when the language has none), then the rest.
std::string Line(std::string_view key, std::string_view rest) {
    // When GetValue yields nothing, the line is `rest` alone. The callers begin `rest` with a
    // space, so none is put in here.
    std::string text = Logic::LLanguageInfo::GetValue(key).value_or(std::string());
    text += rest;
    return text;
}

// Takes a fraction: 0.25 reaches Number as 25.
std::string Percent(float value) { return AttributeText::Number(value * 100.0f) + "%"; }

}  // namespace

void EFightRoleAttribute::Merge(const std::shared_ptr<EFightRoleAttribute>& other) {
    Merge(zn::Deref(other.get(), "attribute set to merge"));
}

// Integer sums go through WrapAdd because plain signed overflow is undefined in C++. The fields
// are listed by hand, so a new attribute takes part only once it has a line here. Each field is
// read and written once, so merging a set with itself doubles the sums and leaves the maxima
// alone.
void EFightRoleAttribute::Merge(const EFightRoleAttribute& o) {
    LifeLimit = WrapAdd(LifeLimit, o.LifeLimit);
    LifeLimitScale += o.LifeLimitScale;
    LifeRevertSpeed += o.LifeRevertSpeed;
    LifeRevertSpeedScale += o.LifeRevertSpeedScale;
    EnergyLimit = WrapAdd(EnergyLimit, o.EnergyLimit);
    EnergyRevertSpeed += o.EnergyRevertSpeed;
    EnergyRevertSpeedScale += o.EnergyRevertSpeedScale;
    Attack = WrapAdd(Attack, o.Attack);
    AttackScale += o.AttackScale;
    Defend = WrapAdd(Defend, o.Defend);
    DefendScale += o.DefendScale;
    Tolerance = WrapAdd(Tolerance, o.Tolerance);
    Sunder = WrapAdd(Sunder, o.Sunder);
    CriticalStrikeOdds += o.CriticalStrikeOdds;
    Critical += o.Critical;
    Penetrate = WrapAdd(Penetrate, o.Penetrate);
    PenetrateScale += o.PenetrateScale;
    SwordDamageAdd += o.SwordDamageAdd;
    BlowDamageAdd += o.BlowDamageAdd;
    EnergyDamageAdd += o.EnergyDamageAdd;
    SwordDamageDerate += o.SwordDamageDerate;
    BlowDamageDerate += o.BlowDamageDerate;
    EnergyDamageDerate += o.EnergyDamageDerate;
    ChaosDamageAdd += o.ChaosDamageAdd;
    ChaosDamageDerate += o.ChaosDamageDerate;
    SATK = WrapAdd(SATK, o.SATK);

    // Movement figures do not stack: speeds 5 and 6 give 6, not 11. A set that leaves them at
    // their default 0 keeps the other's positive values.
    MoveSpeed = std::max(MoveSpeed, o.MoveSpeed);
    Jump1Height = std::max(Jump1Height, o.Jump1Height);
    Jump2Height = std::max(Jump2Height, o.Jump2Height);
    CanJump2 = CanJump2 || o.CanJump2;
}

// Builds a new object on each call from the raw fields, not from the Get...Value methods, so level
// growth is not baked into the saved form. For the level-bound item with Attack 10 at player level
// 7, this writes 10 while GetAttackValue returns 13.
std::shared_ptr<InstanceModel::IMRoleAttribute> EFightRoleAttribute::ConvertToStatus() const {
    auto s = std::make_shared<InstanceModel::IMRoleAttribute>();
    s->LifeLimit = LifeLimit;
    s->LifeRevertSpeed = LifeRevertSpeed;
    s->EnergyLimit = EnergyLimit;
    s->EnergyRevertSpeed = EnergyRevertSpeed;
    s->Attack = Attack;
    s->Defend = Defend;
    s->Tolerance = Tolerance;
    s->Sunder = Sunder;
    s->CriticalStrikeOdds = CriticalStrikeOdds;
    s->Critical = Critical;
    s->Penetrate = Penetrate;
    s->PenetrateScale = PenetrateScale;
    s->MoveSpeed = MoveSpeed;
    s->Jump1Height = Jump1Height;
    s->CanJump2 = CanJump2;
    s->Jump2Height = Jump2Height;
    s->SwordDamageAdd = SwordDamageAdd;
    s->BlowDamageAdd = BlowDamageAdd;
    s->EnergyDamageAdd = EnergyDamageAdd;
    s->SwordDamageDerate = SwordDamageDerate;
    s->BlowDamageDerate = BlowDamageDerate;
    s->EnergyDamageDerate = EnergyDamageDerate;
    s->ChaosDamageAdd = ChaosDamageAdd;
    s->ChaosDamageDerate = ChaosDamageDerate;
    s->AttackScale = AttackScale;
    s->DefendScale = DefendScale;
    s->LifeLimitScale = LifeLimitScale;
    s->ArmorType = ArmorType;
    s->SATK = SATK;
    // Copies the pointer, not the strings: a change made to the list through one holder is seen by
    // the other.
    s->attrList = attrList;
    return s;
}

// The player is looked up only in the level-bound branch; for other owners the stored figure comes
// back without a current player. A set from ConvertToEntity has OwnerID 0 and so gets no growth
// here.
int EFightRoleAttribute::GetAttackValue() const {
    return OwnerID == kLevelBoundItemId ? WrapAdd(Attack, PlayerLevelStep()) : Attack;
}
int EFightRoleAttribute::GetDefendValue() const {
    return OwnerID == kLevelBoundItemId ? WrapAdd(Defend, PlayerLevelStep()) : Defend;
}
// The level is halved before the multiplication: level 7 gives 3, then 15, so a LifeLimit of 100
// becomes 115.
int EFightRoleAttribute::GetLifeLimitValue() const {
    return OwnerID == kLevelBoundItemId ? WrapAdd(LifeLimit, AttributeText::WrapMul(5, PlayerLevelStep())) : LifeLimit;
}

std::optional<std::string> EFightRoleAttribute::GetAttrValue(std::string_view name) const {
    return AttributeText::ByName(*this, name, true);
}

// The lines follow the order of the calls below, which is the display order and differs from the
// column order. Attack, Defend and LifeLimit are shown as stored, without the level growth that
// the Get...Value methods add.
std::vector<std::string> EFightRoleAttribute::ListAttrValue(const std::shared_ptr<EProps>& item) const {
    using AttributeText::Number;
    std::vector<std::string> lines;
    auto percent = [&](float v, std::string_view key) {
        if (v != 0) lines.push_back(Line(key, " +" + Percent(v)));
    };
    auto plus = [&](auto v, std::string_view key) {
        if (v == 0) return;
        // `v` is taken by value, so decltype(v) is plain int or float. With a reference parameter
        // this test would fail and integers would go through Number instead.
        if constexpr (std::is_same_v<decltype(v), int>)
            lines.push_back(Line(key, " +" + std::to_string(v)));
        else
            lines.push_back(Line(key, " +" + Number(v)));
    };
    // Derate figures are stored positive and shown as reductions: 5 prints as " -5".
    auto minus = [&](float v, std::string_view key) {
        if (v != 0) lines.push_back(Line(key, " -" + Number(v)));
    };

    percent(LifeLimitScale, "Attr_LifeLimitScale");
    percent(AttackScale, "Attr_AttackScale");
    percent(DefendScale, "Attr_DefendScale");
    plus(Tolerance, "Attr_Tolerance");
    plus(Sunder, "Attr_Sunder");
    plus(Critical, "Attr_Critical");
    percent(CriticalStrikeOdds, "Attr_CriticalStrikeOdds");
    plus(Penetrate, "Attr_Penetrate");
    percent(PenetrateScale, "Attr_PenetrateScale");
    // `item` may be null, so it is tested first. For the soul-cage item the attack line shows the
    // player's bonus in place of the stored Attack, and it appears even when that bonus is 0.
    if (item && item->ID == kSoulCageItemId) {
        const int bonus = Logic::Status::SoulCageAttackAdd(Logic::LPlayerStatus::GetCurrentPlayer());
        lines.push_back(Line("Attr_Attack", " +" + std::to_string(bonus)));
    } else {
        plus(Attack, "Attr_Attack");
    }
    // A negative defence already brings its own minus sign from to_string, so only a space goes
    // before it: 5 gives " +5" and -5 gives " -5".
    if (Defend != 0) lines.push_back(Line("Attr_Defend", (Defend > 0 ? " +" : " ") + std::to_string(Defend)));
    plus(SwordDamageAdd, "Attr_SwordDamageAdd");
    plus(BlowDamageAdd, "Attr_BlowDamageAdd");
    plus(EnergyDamageAdd, "Attr_EnergyDamageAdd");
    minus(SwordDamageDerate, "Attr_SwordDamageDerate");
    minus(BlowDamageDerate, "Attr_BlowDamageDerate");
    minus(EnergyDamageDerate, "Attr_EnergyDamageDerate");
    // This speed is shown as a percentage, while LifeRevertSpeed below is shown as a plain number:
    // 0.5 reads 50% here and 0.5 there.
    percent(EnergyRevertSpeed, "Attr_EnergyRevertSpeed");
    percent(MoveSpeed, "Attr_MoveSpeed");
    // The value-initialised kind counts as none and gets no line. Other kinds show their
    // enumerator name, which is not localised.
    if (ArmorType != Entity::ArmorType{}) lines.push_back(Line("Attr_ArmorType", " +" + zn::EnumName(ArmorType)));
    plus(SATK, "Attr_SATK");
    plus(LifeLimit, "Attr_LifeLimit");
    plus(ChaosDamageAdd, "Attr_ChaosDamageAdd");
    minus(ChaosDamageDerate, "Attr_ChaosDamageDerate");
    plus(LifeRevertSpeed, "Attr_LifeRevertSpeed");
    return lines;
}

// Copies by walking the described fields of EFightRoleAttribute, so a column added to
// DescribeFields is carried over with no change here. The attribute list is not a described column
// and therefore stays null.
std::shared_ptr<EFightRoleAttribute> EPropsFightAttribute::ConvertToEntity() const {
    auto set = std::make_shared<EFightRoleAttribute>();
    // Only the attribute columns: owner, id and the attribute list stay those of a new set.
    for (const zn::Field& f : zn::FieldList::Of<EFightRoleAttribute>().Fields()) {
        // Columns are left out by name, so renaming one of these four in its description would
        // make the loop copy it.
        const std::string_view name = f.Name();
        if (name == "ID" || name == "IsChange" || name == "Type" || name == "OwnerID") continue;
        // At works on an untyped address, so `this` is first converted to EFightRoleAttribute, the
        // class whose field list is being walked.
        f.Type().Copy(f.At(static_cast<void*>(set.get())),
                      f.At(static_cast<const void*>(static_cast<const EFightRoleAttribute*>(this))), nullptr);
    }
    return set;
}

float EAttackTypeBonus::FactorOf(Entity::AttackType attack, Entity::ArmorType armor) {
    const auto rows = Logic::LBase::ListAll<EAttackTypeBonus>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].AttackType == attack && rows[i].ArmorType == armor) return rows[i].Value;
    // As a factor, 1 leaves the damage unchanged, so a pair of kinds needs a row only when it
    // differs from that.
    return 1;
}

float ERandomAttribute::ValueFor(QualityType quality) const {
    switch (quality) {
        case QualityType::Ordinary:
            return OrdinaryValue;
        case QualityType::Rare:
            return RareValue;
        case QualityType::Legend:
            return LegendValue;
    }
    // With 0, AddTo leaves the set's figures as they were.
    return 0;
}

// Fractions are cut on each call, not on the total. With an amount of 2.7, Tolerance 10 becomes 12
// and a second call makes it 14, while a float such as Critical gains the full 2.7 each time.
void ERandomAttribute::AddTo(EFightRoleAttribute& s, QualityType quality) const {
    const float v = ValueFor(quality);
    auto addInt = [v](int& field) { field = WrapAdd(field, zn::ToInt(v)); };
    switch (AttributeName) {
        case RandomAttributeType::LifeLimitScale:
            s.LifeLimitScale += v;
            break;
        case RandomAttributeType::AttackScale:
            s.AttackScale += v;
            break;
        case RandomAttributeType::DefendScale:
            s.DefendScale += v;
            break;
        case RandomAttributeType::Tolerance:
            addInt(s.Tolerance);
            break;
        case RandomAttributeType::Sunder:
            addInt(s.Sunder);
            break;
        case RandomAttributeType::Critical:
            s.Critical += v;
            break;
        case RandomAttributeType::CriticalStrikeOdds:
            s.CriticalStrikeOdds += v;
            break;
        // A Penetrate row raises the float PenetrateScale and leaves the integer Penetrate alone;
        // an amount of 0.05 would be cut to 0 by addInt.
        case RandomAttributeType::Penetrate:
            s.PenetrateScale += v;
            break;
        case RandomAttributeType::Attack:
            addInt(s.Attack);
            break;
        case RandomAttributeType::Defend:
            addInt(s.Defend);
            break;
        case RandomAttributeType::SwordDamageAdd:
            s.SwordDamageAdd += v;
            break;
        case RandomAttributeType::BlowDamageAdd:
            s.BlowDamageAdd += v;
            break;
        case RandomAttributeType::EnergyDamageAdd:
            s.EnergyDamageAdd += v;
            break;
        case RandomAttributeType::SwordDamageDerate:
            s.SwordDamageDerate += v;
            break;
        case RandomAttributeType::BlowDamageDerate:
            s.BlowDamageDerate += v;
            break;
        case RandomAttributeType::EnergyDamageDerate:
            s.EnergyDamageDerate += v;
            break;
        // Speed adds up here, unlike in Merge: an amount of 1 turns 5 into 6, whereas merging a
        // set with speed 1 leaves 5.
        case RandomAttributeType::MoveSpeed:
            s.MoveSpeed += v;
            break;
        case RandomAttributeType::EnergyRevertSpeed:
            s.EnergyRevertSpeed += v;
            break;
        case RandomAttributeType::LifeLimit:
            addInt(s.LifeLimit);
            break;
        case RandomAttributeType::ChaosDamageAdd:
            s.ChaosDamageAdd += v;
            break;
        case RandomAttributeType::ChaosDamageDerate:
            s.ChaosDamageDerate += v;
            break;
        case RandomAttributeType::LifeRevertSpeed:
            s.LifeRevertSpeed += v;
            break;
    }
}

// Both the name and the part must match. With duplicate rows the first in table order wins, and
// callers have to handle the null result.
std::shared_ptr<ERandomAttribute> ERandomAttribute::Find(RandomAttributeType name, EquipmentType part) {
    const auto rows = Logic::LBase::ListAll<ERandomAttribute>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].AttributeName == name && rows[i].Part == part) return rows.Shared(i);
    return nullptr;
}

// Registration is per class: a derived record such as EPropsFightAttribute needs its own line
// besides that of its base.
void RegisterFightRecords() {
    using DAL::TableTypes;
    TableTypes::Register<EFightRoleAttribute>();
    TableTypes::Register<EPropsFightAttribute>();
    TableTypes::Register<EAttackTypeBonus>();
    TableTypes::Register<EAttributeDefind>();
    TableTypes::Register<ERoleBaseAttributeList>();
    TableTypes::Register<ERandomAttribute>();
    TableTypes::Register<ERandomAttributeModel>();
    TableTypes::Register<EPropEquipmentBaseDataModel>();
    TableTypes::Register<EStatusFightAttribute>();
    TableTypes::Register<EStatusAttributeScale>();
}

}  // namespace Model::Entity
