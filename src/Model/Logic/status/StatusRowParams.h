#pragma once
// Readings of the text parameters of status function rows, shared by the combat handlers. Empty table cells load
// as empty text here; the rules read them as an absent value (a whole number 0), so the strict reading takes the
// empty text as 0 and fails only on other text that is no whole number.
#include <string>
#include <string_view>

#include "utility/Utility.h"

namespace Model::Logic::StatusRowParams {

// Strict whole number: empty is 0, other text that is no whole number fails.
inline int Int(const std::string& text) { return text.empty() ? 0 : Utility::ToInt(text); }
// Lenient whole number: 0 whenever the text does not read.
inline int LenientInt(const std::string& text) {
    int v = 0;
    return Utility::TryToInt(text, v) ? v : 0;
}
// Decimal: 0 for empty or unreadable text.
inline float Float(const std::string& text) { return Utility::ToFloat(text); }
// Flag: true only for the word true.
inline bool Bool(const std::string& text) { return Utility::ToBool(text); }
// Flag with a value for the empty text.
inline bool Bool(const std::string& text, bool whenEmpty) { return text.empty() ? whenEmpty : Utility::ToBool(text); }
// Lenient flag: false whenever the text does not read.
inline bool LenientBool(const std::string& text) {
    bool v = false;
    return Utility::TryToBool(text, v) && v;
}
// Neither empty nor "0".
inline bool IsSet(const std::string& text) { return !text.empty() && text != "0"; }

}  // namespace Model::Logic::StatusRowParams
