#include "Model/Logic/events/OneEvent.h"

#include <optional>
#include <string_view>
#include <typeinfo>

#include "characters/CharCtr.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Logic {

namespace {

// The stored text at the position, or none when the position is outside the list.
const std::string* ParamAt(const std::vector<std::string>& params, int index) {
    if (index < 0 || static_cast<size_t>(index) >= params.size()) return nullptr;
    return &params[static_cast<size_t>(index)];
}

int ReadInt(const std::vector<std::string>& params, int index) {
    const std::string* text = ParamAt(params, index);
    if (!text) return 0;
    try {
        return Utility::ToInt(std::string_view(*text));
    } catch (const std::exception&) {
        return 0;
    }
}

// Only the truth words, in any letter case and with blanks around; anything else has no value.
std::optional<bool> ReadTruth(const std::vector<std::string>& params, int index) {
    const std::string* text = ParamAt(params, index);
    if (!text) return std::nullopt;
    const std::string word = zn::text::ToLower(zn::text::Trim(*text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

const std::any* OtherAt(const std::vector<std::any>& pars, int index) {
    if (index < 0 || static_cast<size_t>(index) >= pars.size()) return nullptr;
    return &pars[static_cast<size_t>(index)];
}

// The text of an extra value, as the number readers see it; none for values that have no number text.
std::optional<std::string> TextOf(const std::any& value) {
    if (const int* i = std::any_cast<int>(&value)) return zn::text::FormatInt(*i);
    if (const float* f = std::any_cast<float>(&value)) return zn::text::FormatFloat(*f);
    if (const double* d = std::any_cast<double>(&value)) return zn::text::FormatDouble(*d);
    if (const std::string* s = std::any_cast<std::string>(&value)) return *s;
    // Truths, objects and components write no number.
    return std::nullopt;
}

}  // namespace

template <>
int OneEvent::GetParamsValue<int>(int index) const {
    return ReadInt(Params, index);
}
template <>
float OneEvent::GetParamsValue<float>(int index) const {
    return GetParamsValue<float>(index, 0.f);
}
template <>
float OneEvent::GetParamsValue<float>(int index, float defaultValue) const {
    const std::string* text = ParamAt(Params, index);
    if (!text) return defaultValue;
    // Unreadable number text reads 0, not the default.
    return Utility::ToFloat(std::string_view(*text));
}
template <>
bool OneEvent::GetParamsValue<bool>(int index) const {
    return GetParamsValue<bool>(index, false);
}
template <>
bool OneEvent::GetParamsValue<bool>(int index, bool defaultValue) const {
    return ReadTruth(Params, index).value_or(defaultValue);
}
template <>
std::string OneEvent::GetParamsValue<std::string>(int index) const {
    return GetParamsValue<std::string>(index, {});
}
template <>
std::string OneEvent::GetParamsValue<std::string>(int index, std::string defaultValue) const {
    if (const std::string* text = ParamAt(Params, index)) return *text;
    return defaultValue;
}

template <>
int OneEvent::GetOtherParamsValue<int>(int index) const {
    const std::any* value = OtherAt(OtherPars, index);
    if (!value) return 0;
    const std::optional<std::string> text = TextOf(*value);
    if (!text) return 0;
    try {
        return Utility::ToInt(std::string_view(*text));
    } catch (const std::exception&) {
        return 0;
    }
}
template <>
zn::Ref<zn::SceneObject> OneEvent::GetOtherParamsValue<zn::Ref<zn::SceneObject>>(int index) const {
    const std::any* value = OtherAt(OtherPars, index);
    if (!value) return {};
    if (const auto* obj = std::any_cast<zn::Ref<zn::SceneObject>>(value)) return *obj;
    return {};
}
template <>
zn::Ref<CharCtr> OneEvent::GetOtherParamsValue<zn::Ref<CharCtr>>(int index) const {
    const std::any* value = OtherAt(OtherPars, index);
    if (!value) return {};
    // Only a value boxed as a character controller; a scene object that carries one is not looked into.
    if (const auto* ctr = std::any_cast<zn::Ref<CharCtr>>(value)) return *ctr;
    return {};
}
template <>
std::any OneEvent::GetOtherParamsValue<std::any>(int index) const {
    const std::any* value = OtherAt(OtherPars, index);
    return value ? *value : std::any{};
}

std::string OneEvent::GetParamsToString() const {
    std::string text;
    for (const std::string& p : Params) {
        text += p;
        text += ' ';
    }
    return text;
}

}  // namespace Model::Logic
