/*
 * Works out the fight figures of carried items and writes them as text. An item has two sources:
 * the row found for its item number, scaled by quality to give the base, and its own Attribute set
 * with the current values. The gap between the two is what strengthening added, and one special
 * item also gains a bonus from the player's level. IMItemValues holds this arithmetic once and
 * reaches the holder's row, item and quality through Self(); the two holders supply those lookups
 * and their own text for base defence.
 */
#include "Model/InstanceModel/IMRoleAttribute.h"

#include "Model/Entity/AttributeText.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Guid.h"

namespace Model::InstanceModel {

using Entity::EFightRoleAttribute;
using Entity::EPropsFightAttribute;
namespace Text = Entity::AttributeText;

// Fills a new row, so later changes to the set's plain numbers do not reach it. attPer is a
// fraction and raises Attack alone: 105 at 0.1 gives 115.5, cut to 115. Figures cast here lose
// precision on the way to float.
std::shared_ptr<EFightRoleAttribute> IMRoleAttribute::ConvertToEntity(float attPer) const {
    auto s = std::make_shared<EFightRoleAttribute>();
    s->LifeLimit = LifeLimit;
    s->LifeRevertSpeed = static_cast<float>(LifeRevertSpeed);
    s->EnergyLimit = EnergyLimit;
    s->EnergyRevertSpeed = static_cast<float>(EnergyRevertSpeed);
    s->Attack = zn::ToInt(static_cast<float>(Attack) * (1.0f + attPer));
    s->Defend = Defend;
    s->Tolerance = Tolerance;
    s->Sunder = Sunder;
    s->CriticalStrikeOdds = static_cast<float>(CriticalStrikeOdds);
    s->Critical = static_cast<float>(Critical);
    s->Penetrate = Penetrate;
    s->PenetrateScale = static_cast<float>(PenetrateScale);
    s->MoveSpeed = static_cast<float>(MoveSpeed);
    s->Jump1Height = Jump1Height;
    s->CanJump2 = CanJump2;
    s->Jump2Height = Jump2Height;
    s->SwordDamageAdd = static_cast<float>(SwordDamageAdd);
    s->BlowDamageAdd = static_cast<float>(BlowDamageAdd);
    s->EnergyDamageAdd = static_cast<float>(EnergyDamageAdd);
    s->SwordDamageDerate = static_cast<float>(SwordDamageDerate);
    s->BlowDamageDerate = static_cast<float>(BlowDamageDerate);
    s->EnergyDamageDerate = static_cast<float>(EnergyDamageDerate);
    s->ChaosDamageAdd = static_cast<float>(ChaosDamageAdd);
    s->ChaosDamageDerate = static_cast<float>(ChaosDamageDerate);
    s->AttackScale = static_cast<float>(AttackScale);
    s->DefendScale = static_cast<float>(DefendScale);
    s->LifeLimitScale = static_cast<float>(LifeLimitScale);
    s->ArmorType = ArmorType;
    s->SATK = SATK;
    s->attrList = attrList;
    return s;
}

std::optional<std::string> IMRoleAttribute::GetAttrValue(std::string_view name) const {
    return Text::ByName(*this, name, false);
}

// Compares the name exactly with each row's enumerator name. The first match answers, and an
// unknown name gives nullopt.
std::optional<std::string> IMRoleAttribute::GetAttributeDefind(std::string_view name) {
    const auto rows = Logic::LBase::ListAll<Entity::EAttributeDefind>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (zn::EnumName(rows[i].AttrType) == name) return rows[i].AttrDefind;
    return std::nullopt;
}

namespace {

// The item whose figures grow with the player's level, and the step it grows by.
int LevelBonus(int itemId, int perStep) {
    // Tested first, so other items need no current player. Where HalfLevel gives 10, a step of 5
    // adds 50 and a step of 1 adds 10.
    if (itemId != EFightRoleAttribute::kLevelBoundItemId) return 0;
    const auto role = Logic::LPlayerStatus::GetCurrentPlayerStatus();
    return Text::WrapMul(perStep, Text::HalfLevel(zn::Deref(role.get(), "current player's role record").Level));
}

// The reference takes no share in the set, so use it only while the item still holds that set.
const IMRoleAttribute& AttributeOf(const std::shared_ptr<IMRoleAttribute>& a) {
    return zn::Deref(a.get(), "item attribute set");
}

// Equipment that does not ignore quality scales its row's figures by 1 + (quality - 1) * 0.15, in single
// precision; anything else keeps them.
float QualityFactor(const std::shared_ptr<Entity::EProps>& item, Entity::QualityType quality) {
    if (!item || item->Type != Entity::PropsType::Equipment || item->IsIngoreQuailty) return 1.0f;
    // Quality value 1 gives a factor of 1, and 3 gives 1.3.
    return 1.0f + static_cast<float>(static_cast<int>(quality) - 1) * 0.15f;
}

// An equal or lower value gives nothing rather than "0"; 120 over a base of 100 gives "20".
std::optional<std::string> IntGain(int current, int base) {
    if (current > base) return std::to_string(current - base);
    return std::nullopt;
}

std::optional<std::string> FloatGain(double current, float base) {
    const double gain = current - static_cast<double>(base);
    if (gain > 0) return Text::Fixed(gain, 1);
    return std::nullopt;
}

// Rows are matched by OwnerID, the item they belong to, so the table is walked up to the first
// match. Null means the item has no figures, which BaseInt and BaseFloat turn into 0.
std::shared_ptr<EPropsFightAttribute> FindItemAttribute(int itemId) {
    const auto rows = Logic::LBase::ListAll<EPropsFightAttribute>();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].OwnerID == itemId) return rows.Shared(i);
    return nullptr;
}

// The row's figure, scaled by the holder's quality; integers are cut toward zero.
template <class H>
int BaseInt(H& h, int EFightRoleAttribute::*field) {
    const auto row = h.GetPropBaseAttribute();
    if (!row) return 0;
    const float k = QualityFactor(h.GetPropsEntity(), h.ItemQuality());
    const int v = (*row).*field;
    // 33 at a factor of 1.3 gives 42.9 and so 42. A factor of 1 skips the trip through float,
    // which cannot hold every int above 16777216 exactly.
    return k == 1.0f ? v : zn::ToInt(static_cast<float>(v) * k);
}

template <class H>
float BaseFloat(H& h, float EFightRoleAttribute::*field) {
    const auto row = h.GetPropBaseAttribute();
    if (!row) return 0;
    // Needs no test for 1 as in BaseInt, since multiplying a float by 1 leaves it unchanged.
    return (*row).*field * QualityFactor(h.GetPropsEntity(), h.ItemQuality());
}

}  // namespace

// Not const, because asking the holder for its row and item may fill the holder's caches.
template <class H>
int IMItemValues<H>::BaseAttackValue() {
    return BaseInt(Self(), &EFightRoleAttribute::Attack);
}
template <class H>
int IMItemValues<H>::BaseDefendValue() {
    return BaseInt(Self(), &EFightRoleAttribute::Defend);
}
template <class H>
int IMItemValues<H>::BaseLifeLimit() {
    return BaseInt(Self(), &EFightRoleAttribute::LifeLimit);
}
template <class H>
float IMItemValues<H>::BaseEnergyRevertSpeed() {
    return BaseFloat(Self(), &EFightRoleAttribute::EnergyRevertSpeed);
}
template <class H>
float IMItemValues<H>::BaseLifeRevertSpeed() {
    return BaseFloat(Self(), &EFightRoleAttribute::LifeRevertSpeed);
}
template <class H>
float IMItemValues<H>::BaseCriticalStrikeOdds() {
    return BaseFloat(Self(), &EFightRoleAttribute::CriticalStrikeOdds);
}

// The bonus is added at each call and not written into the set, so it follows the player's present
// level.
template <class H>
int IMItemValues<H>::GetAttackValue() const {
    return Text::WrapAdd(AttributeOf(Self().Attribute).Attack, LevelBonus(Self().ItemID(), 1));
}
template <class H>
int IMItemValues<H>::GetDefendValue() const {
    return Text::WrapAdd(AttributeOf(Self().Attribute).Defend, LevelBonus(Self().ItemID(), 1));
}
// Life grows by 5 a step where attack and defence grow by 1.
template <class H>
int IMItemValues<H>::GetLifeLimitValue() const {
    return Text::WrapAdd(AttributeOf(Self().Attribute).LifeLimit, LevelBonus(Self().ItemID(), 5));
}
template <class H>
double IMItemValues<H>::GetCriticalStrikeOddsValue() const {
    return AttributeOf(Self().Attribute).CriticalStrikeOdds;
}
template <class H>
double IMItemValues<H>::GetCriticalValue() const {
    return AttributeOf(Self().Attribute).Critical;
}

// Taking the strengthening off the full value leaves the base plus the level bonus. With Attack
// 120, a base of 100 and a bonus of 10, 130 less 20 gives "110".
template <class H>
std::string IMItemValues<H>::GetBaseAttackValue() {
    return std::to_string(GetAttackValue() - (AttributeOf(Self().Attribute).Attack - BaseAttackValue()));
}
template <class H>
std::string IMItemValues<H>::GetBaseLifeLimit() {
    return std::to_string(GetLifeLimitValue() - (AttributeOf(Self().Attribute).LifeLimit - BaseLifeLimit()));
}
template <class H>
std::string IMItemValues<H>::GetBaseEnergyRevertSpeed() {
    return Text::Fixed(BaseEnergyRevertSpeed(), 1);
}
template <class H>
std::string IMItemValues<H>::GetBaseLifeRevertSpeed() {
    return Text::Fixed(BaseLifeRevertSpeed(), 1);
}
// Odds of 0.25 over a base of 0.2 have a gain of 0.05; taking it off again gives "20.0%".
template <class H>
std::string IMItemValues<H>::GetBaseCriticalStrikeOdds() {
    const double gain =
        AttributeOf(Self().Attribute).CriticalStrikeOdds - static_cast<double>(BaseCriticalStrikeOdds());
    return Text::Fixed((GetCriticalStrikeOddsValue() - gain) * 100, 1) + "%";
}

// Compares the set's own Attack, not GetAttackValue, so the level bonus does not count as
// strengthening.
template <class H>
std::optional<std::string> IMItemValues<H>::GetStrengthenAttackValue() {
    return IntGain(AttributeOf(Self().Attribute).Attack, BaseAttackValue());
}
template <class H>
std::optional<std::string> IMItemValues<H>::GetStrengthenDefendValue() {
    return IntGain(AttributeOf(Self().Attribute).Defend, BaseDefendValue());
}
template <class H>
std::optional<std::string> IMItemValues<H>::GetStrengthenifeLimit() {
    return IntGain(AttributeOf(Self().Attribute).LifeLimit, BaseLifeLimit());
}
template <class H>
std::optional<std::string> IMItemValues<H>::GetStrengthenEnergyRevertSpeed() {
    return FloatGain(AttributeOf(Self().Attribute).EnergyRevertSpeed, BaseEnergyRevertSpeed());
}
template <class H>
std::optional<std::string> IMItemValues<H>::GetStrengthenLifeRevertSpeed() {
    return FloatGain(AttributeOf(Self().Attribute).LifeRevertSpeed, BaseLifeRevertSpeed());
}
template <class H>
std::optional<std::string> IMItemValues<H>::GetStrengthenCriticalStrikeOdds() {
    const double gain =
        AttributeOf(Self().Attribute).CriticalStrikeOdds - static_cast<double>(BaseCriticalStrikeOdds());
    // The gain must pass about one percentage point. Widened to double, 0.01f lies just under
    // 0.01, so odds of 0.01 over a base of 0 still count.
    if (gain > static_cast<double>(0.01f)) return Text::Fixed(gain * 100, 1) + "%";
    return std::nullopt;
}

// The member bodies are in this source file, so other sources link against these two
// instantiations. A further holder type needs its own line here.
template class IMItemValues<IMRoleProps>;
template class IMItemValues<IMRoleEquipment>;

IMRoleProps::IMRoleProps() : ID(zn::Guid::New()) {}

// Kept after the first successful lookup, so a later change of PropID does not show here. A lookup
// that found nothing is tried again at the next call.
std::shared_ptr<Entity::EProps> IMRoleProps::GetPropsEntity() {
    if (!props_) props_ = Logic::LBase::Get<Entity::EProps>(PropID);
    return props_;
}

// Caching spares a walk through the whole table for each base figure, under the same rule for a
// changed PropID.
std::shared_ptr<EPropsFightAttribute> IMRoleProps::GetPropBaseAttribute() {
    if (!baseAttribute_) baseAttribute_ = FindItemAttribute(PropID);
    return baseAttribute_;
}

// An entry shows its strengthened defence only when strengthening raised it.
std::string IMRoleProps::GetBaseDefendValue() {
    // With no level bonus, Defend 12 over a base of 10 gives "10", while Defend 8 under that base
    // stays "8".
    const int gain = AttributeOf(Attribute).Defend - BaseDefendValue();
    return std::to_string(gain > 0 ? GetDefendValue() - gain : GetDefendValue());
}

IMRoleEquipment::IMRoleEquipment() : ID(zn::Guid::New()) {}

Entity::EquipmentSlot IMRoleEquipment::SlotOf(Entity::EquipmentType part) {
    using Entity::EquipmentSlot;
    using Entity::EquipmentType;
    // Without a default case, a compiler can warn when a new part has no slot; at run time such a
    // value falls through to None.
    switch (part) {
        case EquipmentType::Body:
            return EquipmentSlot::Body;
        case EquipmentType::Weapon:
            return EquipmentSlot::Weapon;
        case EquipmentType::Boots:
            return EquipmentSlot::Boots;
        case EquipmentType::MChip:
            return EquipmentSlot::MChip;
        case EquipmentType::Fashion:
            return EquipmentSlot::Fashion;
        case EquipmentType::Hair:
            return EquipmentSlot::Hair;
    }
    return EquipmentSlot::None;
}

std::shared_ptr<Entity::EProps> IMRoleEquipment::GetPropsEntity() {
    if (!props_) props_ = Logic::LBase::Get<Entity::EProps>(PropsID);
    return props_;
}

// Looked up afresh at each call, unlike the cached item above, so each base figure costs a walk
// through the table.
std::shared_ptr<EPropsFightAttribute> IMRoleEquipment::GetPropBaseAttribute() { return FindItemAttribute(PropsID); }

// Takes off a negative gain as well, unlike the IMRoleProps version: Defend 8 under a base of 10
// gives "10" when there is no level bonus.
std::string IMRoleEquipment::GetBaseDefendValue() {
    return std::to_string(GetDefendValue() - (AttributeOf(Attribute).Defend - BaseDefendValue()));
}

}  // namespace Model::InstanceModel
