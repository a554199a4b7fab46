/*
 * Turns a parameter's text into a typed value chosen by the name of its type. GetParametValue
 * deals with a missing value and with failed conversions, and Read does the conversion in between.
 * List types are cut at "|" into items and, except for plain strings, at "*" into fields. The
 * default comes back in several ways: as it was given, or through its text form for numbers and
 * flags.
 */
#include "Model/Logic/data/OneParamet.h"

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Logic {
namespace {

using Entity::FightActionStep;
using Entity::KeyValue;

using zn::text::Split;

// The text form of a default, for the fallbacks that read it as a number or a flag.
struct DefaultTextOf {
    // Reached when an Int, Float or Bool needs its fallback but the caller gave none.
    std::string operator()(std::monostate) const { zn::Fail("no default given"); }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return zn::FormatFloat(v); }
    std::string operator()(double v) const { return zn::FormatDouble(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const zn::Vec3& v) const {
        return "(" + zn::FormatFloat(v.x) + ", " + zn::FormatFloat(v.y) + ", " + zn::FormatFloat(v.z) + ")";
    }
    template <class L>
    std::string operator()(const std::vector<L>&) const {
        // A list has no number or flag form; the overload is needed because std::visit must accept
        // each alternative.
        return "list";
    }
};

std::string DefaultText(const ParamValue& def) { return std::visit(DefaultTextOf{}, def); }

std::string_view Field(const std::vector<std::string>& fields, size_t i) { return zn::At(fields, i); }

// Each item that is not empty, cut into its fields, handed to `make`.
template <class T, class Make>
std::vector<T> ReadItems(std::string_view s, Make make) {
    std::vector<T> out;
    for (const std::string& item : Split(s, '|')) {
        // Doubled or trailing separators add no item: "1*2*3||4*5*6|" gives two vectors.
        if (item.empty()) continue;
        // The split fields are a temporary that lasts only for this call, so `make` must copy any
        // text it keeps.
        out.push_back(make(Split(item, '*')));
    }
    return out;
}

NPCSkillCommands ReadSkill(const std::vector<std::string>& f) {
    NPCSkillCommands c;
    c.SkillCommand = Field(f, 0);
    c.NextSkillDelayTime = Utility::ToFloat(Field(f, 1));
    c.MinAttackX = Utility::ToFloat(Field(f, 2));
    c.MaxAttackX = Utility::ToFloat(Field(f, 3));
    c.MinAttackY = Utility::ToFloat(Field(f, 4));
    c.MaxAttackY = Utility::ToFloat(Field(f, 5));
    // Rolled once while parsing, after both bounds are set, so reading the same text again can
    // give another height.
    c.AttackHeight = zn::Random::Range(c.MinAttackY, c.MaxAttackY);
    c.IsNormal = Utility::ToBool(Field(f, 6));
    // Fields 7 and 8 are read out of order: the flag comes before the time in the text.
    c.TimeOutTime = Utility::ToFloat(Field(f, 8));
    c.IsPrior = Utility::ToBool(Field(f, 7));
    return c;
}

ParamValue Read(std::string_view s, std::string_view type, const ParamValue& def) {
    if (type == ParametType::Int) {
        int v = 0;
        if (Utility::TryToInt(s, v)) return v;
        return Utility::ToInt(DefaultText(def));
    }
    if (type == ParametType::Float) {
        // Only blank text takes the default here; other text goes straight to the conversion.
        if (TextUtil::IsBlank(s)) return Utility::ToFloat(DefaultText(def));
        return Utility::ToFloat(s);
    }
    if (type == ParametType::Double) return Utility::ToDouble(s);
    if (type == ParametType::Bool) {
        // Compared before trimming, unlike the words below: " TRUE " is still true, while a word
        // that is neither true nor false falls to the default.
        if (s == "0") return false;
        const std::string word = zn::text::ToLower(zn::text::Trim(s));
        if (word == "true") return true;
        if (word == "false") return false;
        return Utility::ToBool(DefaultText(def));
    }
    if (type == ParametType::String) {
        // Hands back the default unconverted, so the result may hold something other than a
        // string.
        if (s.empty()) return def;
        return std::string(s);
    }
    if (type == ParametType::Vector3) {
        const auto f = Split(s, '*');
        // A wrong field count gives the zero vector and not the default: "1*2" becomes (0, 0, 0).
        if (f.size() != 3) return zn::Vec3(0);
        return zn::Vec3(Utility::ToFloat(f[0]), Utility::ToFloat(f[1]), Utility::ToFloat(f[2]));
    }
    // Bypasses ReadItems, so "*" stays in the text: "a*b|c" gives "a*b" and "c".
    if (type == ParametType::List_String) return Split(s, '|');
    if (type == ParametType::List_Vector3) {
        return ReadItems<zn::Vec3>(s, [](const auto& f) {
            return zn::Vec3(Utility::ToFloat(Field(f, 0)), Utility::ToFloat(Field(f, 1)),
                            Utility::ToFloat(Field(f, 2)));
        });
    }
    if (type == ParametType::List_KeyValue) {
        return ReadItems<KeyValue>(s, [](const auto& f) {
            std::string key(Field(f, 0));
            return KeyValue(std::move(key), std::string(Field(f, 1)));
        });
    }
    if (type == ParametType::List_AutoOpenDoor) {
        return ReadItems<AutoOpenDoor>(s, [](const auto& f) {
            AutoOpenDoor d;
            d.SwitchName = Field(f, 0);
            d.SwitchStep = Utility::ToInt(Field(f, 1));
            d.DoorStep = Utility::ToInt(Field(f, 2));
            return d;
        });
    }
    if (type == ParametType::List_Skill) return ReadItems<NPCSkillCommands>(s, ReadSkill);
    if (type == ParametType::List_FightStep) {
        return ReadItems<FightActionStep>(s, [](const auto& f) {
            FightActionStep step;
            step.MinHP = Utility::ToFloat(Field(f, 0));
            step.MaxHP = Utility::ToFloat(Field(f, 1));
            step.BeforeFightMotion = Field(f, 2);
            step.FightActionModel = Field(f, 3);
            return step;
        });
    }
    // An unknown type name gives an empty value, not the default.
    return std::monostate{};
}

}  // namespace

ParamValue OneParamet::GetParametValue(std::optional<std::string_view> value, std::string_view type,
                                       const ParamValue& def) {
    // Only an absent value stops here; empty text is still read, so for a Vector3 it gives the
    // zero vector instead of the default.
    if (!value) return def;
    try {
        return Read(*value, type, def);
    } catch (const std::exception& e) {
        // One item that throws discards the whole list, since the default replaces everything read
        // so far.
        if (LGame::ShowLogInfo) zn::Log::Info("{} GetParametValue 转换到{}失败{}", *value, type, e.what());
        return def;
    }
}

}  // namespace Model::Logic
