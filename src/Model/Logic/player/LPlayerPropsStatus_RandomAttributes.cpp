// The attribute set a new piece of equipment is given: its item's base figures scaled by quality, its special
// attribute and perhaps one random extra attribute, with the texts that name the extras.
#include <string>
#include <vector>

#include "Model/Entity/AttributeText.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace Model::Logic {

using Entity::EFightRoleAttribute;
using Entity::EquipmentType;

namespace {

// Ties an attribute name to the whole-number member it stands for, so a name held as text can read
// or change that member on whichever set is passed in.
struct IntField {
    std::string_view name;
    int EFightRoleAttribute::*field;
};
// The same pairing for the float members; these need their own table because a member pointer is
// bound to the type of its member.
struct FloatField {
    std::string_view name;
    float EFightRoleAttribute::*field;
};

// Every name a pool can yield needs an entry here or in kFloatFields. Without one,
// SetRandomAttributeValue would leave the set unchanged while the text list could still name the
// attribute. No name is in both tables, so the order in which they are searched does not matter.
constexpr IntField kIntFields[] = {{"Attack", &EFightRoleAttribute::Attack},
                                   {"Defend", &EFightRoleAttribute::Defend},
                                   {"LifeLimit", &EFightRoleAttribute::LifeLimit},
                                   {"Tolerance", &EFightRoleAttribute::Tolerance},
                                   {"Sunder", &EFightRoleAttribute::Sunder}};
// "Penetrate" is the penetration ratio, never the whole-number penetration.
constexpr FloatField kFloatFields[] = {{"LifeLimitScale", &EFightRoleAttribute::LifeLimitScale},
                                       {"LifeRevertSpeed", &EFightRoleAttribute::LifeRevertSpeed},
                                       {"EnergyRevertSpeed", &EFightRoleAttribute::EnergyRevertSpeed},
                                       {"AttackScale", &EFightRoleAttribute::AttackScale},
                                       {"DefendScale", &EFightRoleAttribute::DefendScale},
                                       {"Critical", &EFightRoleAttribute::Critical},
                                       {"CriticalStrikeOdds", &EFightRoleAttribute::CriticalStrikeOdds},
                                       {"MoveSpeed", &EFightRoleAttribute::MoveSpeed},
                                       {"SwordDamageAdd", &EFightRoleAttribute::SwordDamageAdd},
                                       {"BlowDamageAdd", &EFightRoleAttribute::BlowDamageAdd},
                                       {"EnergyDamageAdd", &EFightRoleAttribute::EnergyDamageAdd},
                                       {"SwordDamageDerate", &EFightRoleAttribute::SwordDamageDerate},
                                       {"BlowDamageDerate", &EFightRoleAttribute::BlowDamageDerate},
                                       {"EnergyDamageDerate", &EFightRoleAttribute::EnergyDamageDerate},
                                       {"ChaosDamageAdd", &EFightRoleAttribute::ChaosDamageAdd},
                                       {"ChaosDamageDerate", &EFightRoleAttribute::ChaosDamageDerate},
                                       {"Penetrate", &EFightRoleAttribute::PenetrateScale}};

// Built on the first call and shared from then on; PoolOf copies the names out of it. None of them
// repeats a name that PoolOf puts in front, so no pool holds a name twice.
const std::vector<std::string>& CommonPool() {
    static const std::vector<std::string> names = {
        "DefendScale",        "AttackScale",      "LifeLimitScale",     "Tolerance",         "Critical",
        "CriticalStrikeOdds", "Penetrate",        "SwordDamageAdd",     "BlowDamageAdd",     "EnergyDamageAdd",
        "SwordDamageDerate",  "BlowDamageDerate", "EnergyDamageDerate", "ChaosDamageDerate", "ChaosDamageAdd",
        "LifeRevertSpeed",    "LifeLimit"};
    return names;
}

// The names a piece of that part can draw from: its own first, then the common ones.
std::vector<std::string> PoolOf(EquipmentType part) {
    std::vector<std::string> pool;
    switch (part) {
        case EquipmentType::Body:
        case EquipmentType::Weapon:
            pool = {"EnergyRevertSpeed"};
            break;
        case EquipmentType::Boots:
            pool = {"MoveSpeed"};
            break;
        case EquipmentType::MChip:
            pool = {"Attack", "Defend", "Sunder", "MoveSpeed", "EnergyRevertSpeed"};
            break;
        // These parts have no names of their own, yet they still need the common ones: the special
        // attribute is accepted only if the pool holds it.
        case EquipmentType::Fashion:
        case EquipmentType::Hair:
            break;
    }
    const auto& common = CommonPool();
    pool.insert(pool.end(), common.begin(), common.end());
    return pool;
}

using zn::ListHas;

// The item's base set: a copy of its first attribute row of owner kind Props, or a set of zeros.
std::shared_ptr<EFightRoleAttribute> BaseSetOf(int itemId) {
    // The owner id alone does not decide: the row must also be of kind Props. The search stops at
    // the first match, so a later row for the same item is ignored.
    const auto rows = LBase::ListAll<Entity::EPropsFightAttribute>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Type == Entity::ModelType::Props && rows[i].OwnerID == itemId) return rows[i].ConvertToEntity();
    return std::make_shared<EFightRoleAttribute>();
}

}  // namespace

// Works in a fixed order: base set, quality scaling, special attribute, count of what the set
// already has, then the random draw. Scaling comes before the extras so that their values go in
// unscaled, and the count follows the special attribute so that it can use up the draw.
std::shared_ptr<EFightRoleAttribute> LPlayerPropsStatus::EquipmentRandomAttribute(
    const std::shared_ptr<InstanceModel::IMRole>&, const PropsPtr& propsStatus) {
    const auto& props = zn::Deref(propsStatus.get(), "inventory entry");
    const auto item = LBase::Get<Entity::EProps>(props.PropID);
    auto set = BaseSetOf(props.PropID);
    // An item without a row still gets its base set, but unscaled, without extras and with
    // attrList left as BaseSetOf gave it.
    if (!item) return set;
    const EquipmentType part = item->EquippedPart;

    const bool keepsFigures =
        part == EquipmentType::MChip || part == EquipmentType::Fashion || part == EquipmentType::Hair;
    if (!item->IsIngoreQuailty && !keepsFigures) {
        // Each quality step above 1 adds 15 percent: a quality of 3 gives k = 1.3, so a
        // LifeRevertSpeed of 2.0 becomes 2.6. A quality of 1 changes nothing. Figures not listed
        // below, such as Tolerance and MoveSpeed, keep their base value.
        const float k = 1.0f + static_cast<float>(static_cast<int>(props.quality) - 1) * 0.15f;
        set->Attack = zn::ToInt(static_cast<float>(set->Attack) * k);
        set->Defend = zn::ToInt(static_cast<float>(set->Defend) * k);
        set->LifeRevertSpeed *= k;
        set->EnergyRevertSpeed *= k;
        set->LifeLimit = zn::ToInt(static_cast<float>(set->LifeLimit) * k);
        set->CriticalStrikeOdds *= k;
    }

    const auto pool = PoolOf(part);
    std::vector<std::string> texts;
    std::vector<std::string> taken;
    // One random extra at the most; fashion, hair and Ordinary quality get none, though they can
    // still receive the special attribute.
    int draws =
        part == EquipmentType::Fashion || part == EquipmentType::Hair || props.quality == Entity::QualityType::Ordinary
            ? 0
            : 1;

    const std::string special = zn::EnumName(item->SpeacialRanAttr);
    // A special attribute outside the part's pool is dropped whole, with neither text nor value:
    // MoveSpeed works on Boots but not on Body. An accepted one gets its text without asking
    // IsAddAttrList.
    if (ListHas(pool, special)) {
        taken.push_back(special);
        texts.push_back(special + "_" + Entity::AttributeText::Number(item->SpeacialRanAttrValue));
        SetRandomAttributeValue(special, item->SpeacialRanAttrValue, *set);
    }
    // Every pool attribute the set has already, the special one included, uses up a draw.
    for (const auto& name : pool) {
        // Runs on the set after scaling and the special attribute, so base figures count as well;
        // a zero or negative figure does not.
        if (!IsHaveRandomAttributeValue(name, *set)) continue;
        // The special attribute already has its text and must not get a second one. A name that
        // IsAddAttrList hides gets no text but still costs the draw: a Body with a LifeLimit of 50
        // lists nothing for it, and draws falls from 1 to 0.
        if (IsAddAttrList(part, name) && !ListHas(taken, name)) {
            taken.push_back(name);
            texts.push_back(name + "_" + set->GetAttrValue(name).value_or(""));
        }
        // May go below zero: two attributes present take draws from 1 to -1, and the loop below
        // then does not run.
        --draws;
    }

    for (int d = 0; d < draws; ++d) {
        std::string name;
        // Draws again while the name is taken. The size test ends the loop once every pool name is
        // taken, when no free name could ever come up.
        do {
            name = pool[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(pool.size())))];
        } while (ListHas(taken, name) && taken.size() < pool.size());
        taken.push_back(name);
        Entity::RandomAttributeType type{};
        // A name without an enum value, or without a row for this part, spends the draw and adds
        // nothing; there is no second try.
        if (!zn::ParseEnum(name, type)) continue;
        const auto row = Entity::ERandomAttribute::Find(type, part);
        if (!row) continue;
        // The text shows the same row value that SetAttachAttribute adds, as both ask ValueFor
        // with the item row's Quality, not the entry's own quality used for scaling.
        if (IsAddAttrList(part, name))
            texts.push_back(name + "_" + Entity::AttributeText::Number(row->ValueFor(item->Quality)));
        SetAttachAttribute(item, row, *set);
    }
    set->attrList = std::make_shared<std::vector<std::string>>(std::move(texts));
    return set;
}

// Turns the row's enum value back into its name and adds the figure by that name. A missing row
// leaves the set alone, and this is tested before the item is dereferenced.
void LPlayerPropsStatus::SetAttachAttribute(const std::shared_ptr<Entity::EProps>& props,
                                            const std::shared_ptr<Entity::ERandomAttribute>& thresholdInfo,
                                            EFightRoleAttribute& propsAttribute) {
    if (!thresholdInfo) return;
    const auto& item = zn::Deref(props.get(), "item row");
    SetRandomAttributeValue(zn::EnumName(thresholdInfo->AttributeName), thresholdInfo->ValueFor(item.Quality),
                            propsAttribute);
}

// Adds to the figure instead of replacing it, so an extra stacks on the scaled base. Names must
// match exactly, and an unknown one changes nothing. For the whole-number members the value goes
// through ToInt before it is added.
void LPlayerPropsStatus::SetRandomAttributeValue(std::string_view item, float randValue,
                                                 EFightRoleAttribute& propsAttribute) {
    for (const auto& f : kIntFields)
        if (f.name == item) {
            propsAttribute.*f.field = Entity::AttributeText::WrapAdd(propsAttribute.*f.field, zn::ToInt(randValue));
            return;
        }
    for (const auto& f : kFloatFields)
        if (f.name == item) {
            propsAttribute.*f.field += randValue;
            return;
        }
}

// Only a figure above zero counts as present; an unknown name answers false.
bool LPlayerPropsStatus::IsHaveRandomAttributeValue(std::string_view item, const EFightRoleAttribute& propsAttribute) {
    for (const auto& f : kIntFields)
        if (f.name == item) return propsAttribute.*f.field > 0;
    for (const auto& f : kFloatFields)
        if (f.name == item) return propsAttribute.*f.field > 0;
    return false;
}

// Decides on the text alone, not on the value: a Weapon that draws CriticalStrikeOdds gets the
// figure in its set but no entry in attrList.
bool LPlayerPropsStatus::IsAddAttrList(EquipmentType type, std::string_view name) {
    switch (type) {
        case EquipmentType::Body:
            return name != "LifeLimit" && name != "Defend" && name != "LifeRevertSpeed";
        case EquipmentType::Boots:
            return name != "Defend" && name != "EnergyRevertSpeed";
        case EquipmentType::Weapon:
            return name != "Attack" && name != "Sunder" && name != "CriticalStrikeOdds";
        default:
            return true;
    }
}

}  // namespace Model::Logic
