#pragma once
// The game's toolbox. This part holds the readings of numbers and flags out of table text; number text never
// depends on the machine's locale (the device culture is English).
//
// A value may be absent (std::nullopt), which is not the same as the empty text: ToInt gives 0 for the one and
// fails on the other.
#include <optional>
#include <string>
#include <string_view>

namespace zn {
class FieldType;
}

using OptText = std::optional<std::string_view>;

class Utility {
public:
    // The name of the device's system language, as ToInt's error message shows it.
    static constexpr const char* kSystemLanguage = "English";

    // An integer in any number style (blanks, a leading or trailing sign, parentheses, thousands separators, a
    // decimal point with a zero fraction, an exponent, a currency symbol). Absent gives 0; other text throws.
    static int ToInt(OptText value);
    // Absent: true and 0; blank: false and 0; else ToInt, false and 0 when it throws.
    static bool TryToInt(OptText value, int& retVal);
    // A decimal number in any number style read with the "en" culture; absent, empty or unreadable text gives 0.
    static double ToDouble(OptText value);
    static float ToFloat(OptText value);
    // Absent or blank: false and 0; any other text: true and ToFloat of it.
    static bool TryToFloat(OptText value, float& ret);
    // True only for the word "true" in any letter case, blanks around allowed; "1" is false.
    static bool ToBool(OptText value);
    // Absent or blank: false, false; "0": true, false; a truth word: true and its value; else false, false.
    static bool TryToBool(OptText value, bool& ret);

    // Converts one table cell (absent for an empty cell) to a field's type and stores it at `target`. Throws
    // zn::Error when the text does not convert; the value at `target` is then unchanged.
    static void ConvertType(OptText sourceVal, const zn::FieldType& type, void* target);
};

// Text helpers shared by the readers of table text.
namespace TextUtil {
bool IsBlank(std::string_view s);
std::string_view Trim(std::string_view s);
std::string ToLower(std::string_view s);
}  // namespace TextUtil
