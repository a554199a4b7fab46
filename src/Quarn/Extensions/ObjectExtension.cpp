/*
 * Reads an integer by trimming white space, taking off one sign, parsing the digits into a wider
 * type, and checking the range last. The overload with a default wraps the strict one and turns
 * its error into the default.
 */
#include "Quarn/Extensions/ObjectExtension.h"

#include <charconv>
#include <string>

#include "engine/core/Check.h"

namespace Quarn::Extensions {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

int ObjectExtension::ToInt(std::optional<std::string_view> obj) {
    if (!obj) return 0;
    std::string_view t = *obj;
    while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // from_chars takes a minus but no plus; digits only after the sign.
    long long v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The empty test comes first because front() needs a character. A second minus, as in "+-5",
    // is refused here since from_chars would accept it.
    if (t.empty() || t.front() == '-' || ec != std::errc() || p != t.data() + t.size())
        throw zn::Error("input string '" + std::string(*obj) + "' was not in a correct format");
    // The 64-bit value lets "-2147483648" pass: 2147483648 is read, then negated into range.
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) throw zn::Error("value '" + std::string(*obj) + "' is out of the int range");
    return static_cast<int>(v);
}

// A missing value still gives 0 here, not `defaultValue`, because the strict overload does not
// fail on it.
int ObjectExtension::ToInt(std::optional<std::string_view> obj, int defaultValue) {
    try {
        return ToInt(obj);
    } catch (const zn::Error&) {
        return defaultValue;
    }
}

}  // namespace Quarn::Extensions
