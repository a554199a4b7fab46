#pragma once
// Number texts and whole-number arithmetic shared by the attribute sets and the item holders. Texts never depend
// on the machine's locale; integer sums and products wrap around as the stored 32-bit values do.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Model/Entity/ArmorType.h"

namespace Model::Entity::AttributeText {

// General format with at most seven significant digits (single precision) or fifteen (double precision).
std::string Number(float value);
std::string Number(double value);
// Fixed-point text with `decimals` digits; a value exactly half way rounds away from zero.
std::string Fixed(double value, int decimals);

inline int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int WrapMul(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
// ⌊level / 2⌋, the step by which the level-bound item grows.
inline int HalfLevel(int level) { return level >= 0 ? level / 2 : -((1 - level) / 2); }

// The text of one attribute by its name; the same names for the working set and the saved set. "Penetrate" reads
// the penetration ratio. SATK is known only where `withSatk` says so.
template <class Set>
std::optional<std::string> ByName(const Set& s, std::string_view name, bool withSatk) {
    struct Int {
        std::string_view name;
        int Set::*field;
    };
    const Int ints[] = {{"Attack", &Set::Attack},
                        {"Defend", &Set::Defend},
                        {"LifeLimit", &Set::LifeLimit},
                        {"Tolerance", &Set::Tolerance},
                        {"Sunder", &Set::Sunder}};
    for (const auto& i : ints)
        if (i.name == name) return std::to_string(s.*i.field);
    if (name == "SATK") return withSatk ? std::optional<std::string>(std::to_string(s.SATK)) : std::nullopt;

    using Real = decltype(s.AttackScale);
    struct Float {
        std::string_view name;
        Real Set::*field;
    };
    const Float floats[] = {{"AttackScale", &Set::AttackScale},
                            {"DefendScale", &Set::DefendScale},
                            {"LifeLimitScale", &Set::LifeLimitScale},
                            {"Critical", &Set::Critical},
                            {"CriticalStrikeOdds", &Set::CriticalStrikeOdds},
                            {"MoveSpeed", &Set::MoveSpeed},
                            {"LifeRevertSpeed", &Set::LifeRevertSpeed},
                            {"EnergyRevertSpeed", &Set::EnergyRevertSpeed},
                            {"SwordDamageAdd", &Set::SwordDamageAdd},
                            {"BlowDamageAdd", &Set::BlowDamageAdd},
                            {"EnergyDamageAdd", &Set::EnergyDamageAdd},
                            {"ChaosDamageAdd", &Set::ChaosDamageAdd},
                            {"SwordDamageDerate", &Set::SwordDamageDerate},
                            {"BlowDamageDerate", &Set::BlowDamageDerate},
                            {"EnergyDamageDerate", &Set::EnergyDamageDerate},
                            {"ChaosDamageDerate", &Set::ChaosDamageDerate},
                            {"Penetrate", &Set::PenetrateScale}};
    for (const auto& f : floats)
        if (f.name == name) return Number(s.*f.field);
    if (name == "ArmorType") return zn::EnumName(s.ArmorType);
    return std::nullopt;
}

}  // namespace Model::Entity::AttributeText
