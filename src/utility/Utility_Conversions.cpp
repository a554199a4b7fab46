#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Check.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace TextUtil {

bool IsBlank(std::string_view s) { return zn::text::Trim(s).empty(); }

}  // namespace TextUtil

namespace {

constexpr char kCurrency = '$';
// Exponent digits stop adding up once this is reached, so a long run of them cannot overflow: the
// largest result is 999999, grown from 99999.
constexpr long kExponentLimit = 100000;

// A number in any number style, taken apart: the digits without separators, how many of them follow the
// decimal point, and the exponent.
struct NumberText {
    // The value is the digits times 10 to the power (exponent − fraction), negated when negative
    // is set. "-12.50e3" gives digits "1250", fraction 2 and exponent 3, so 1250 × 10 = 12500,
    // negated.
    bool negative = false;
    std::string digits;
    long fraction = 0;
    long exponent = 0;
};

// Peels the text from the outside in: blanks, parentheses, signs and currency, then digits,
// fraction and exponent. Needs a fresh n, because digits are appended; after a false result n may
// be half filled.
bool ReadNumberStyles(std::string_view t, NumberText& n) {
    t = zn::text::Trim(t);
    bool parens = false;
    if (!t.empty() && t.front() == '(') {
        // A lone "(" fails here, as its last character is not ")". At least two characters
        // therefore remain, and size − 2 below cannot wrap around.
        if (t.back() != ')') return false;
        parens = true;
        t = t.substr(1, t.size() - 2);
    }
    bool sign = false, currency = false;
    // Two rounds let a sign and a currency mark come in either order, "-$5" or "$-5". A second
    // sign stays in the text and makes the digit scan fail.
    for (int i = 0; i < 2 && !t.empty(); ++i) {
        if (t.front() == kCurrency && !currency) {
            currency = true;
            t.remove_prefix(1);
        } else if ((t.front() == '+' || t.front() == '-') && !sign) {
            sign = true;
            n.negative = t.front() == '-';
            t.remove_prefix(1);
        }
    }
    // The flags carry over from the front, so "5-" is −5 but "-5-" is refused.
    for (int i = 0; i < 2 && !t.empty(); ++i) {
        if (t.back() == kCurrency && !currency) {
            currency = true;
            t.remove_suffix(1);
        } else if ((t.back() == '+' || t.back() == '-') && !sign) {
            sign = true;
            n.negative = t.back() == '-';
            t.remove_suffix(1);
        }
    }
    // Parentheses alone mean a negative number: "(5)" is −5, and "(-5)" is refused.
    if (parens) {
        if (sign) return false;
        n.negative = true;
    }
    size_t i = 0;
    bool anyDigit = false;
    n.digits.reserve(t.size());
    // Separators are dropped wherever they follow a digit, without checking the groups: "1,234"
    // and "12,34" both give 1234, while ",5" fails.
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            n.digits += c;
            anyDigit = true;
        } else if (c == ',' && anyDigit) {
            continue;
        } else {
            break;
        }
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            n.digits += t[i];
            ++n.fraction;
            anyDigit = true;
        }
    }
    // ".5" and "5." both pass, a lone "." does not.
    if (!anyDigit) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNegative = t[i++] == '-';
        if (i >= t.size() || t[i] < '0' || t[i] > '9') return false;
        long e = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
            if (e < kExponentLimit) e = e * 10 + (t[i] - '0');
        n.exponent = expNegative ? -e : e;
    }
    // Anything left over, such as the "a" of "12a", makes the whole text fail.
    return i == t.size();
}

// Most cells are plain: digits, maybe a minus and a decimal point. They need none of the styles above.
bool IsPlainNumber(std::string_view t, bool allowPoint) {
    if (t.empty()) return false;
    size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size() || t[i] < '0' || t[i] > '9') return false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') continue;
        // A point must have something after it; "5." is left to the full reader.
        if (t[i] == '.' && allowPoint && !point && i + 1 < t.size()) {
            point = true;
            continue;
        }
        return false;
    }
    return true;
}

// Works on the digits as text, so no floating-point rounding can blur the result. "1.50e1" has
// digits "150" and shift 1 − 2 = −1; the last 0 is dropped and 15 remains. On failure out keeps
// its value.
bool ReadExactInt(std::string_view text, int& out) {
    // Under ten characters means at most nine digits, which always fit an int, so the result of
    // from_chars needs no check.
    if (text.size() < 10 && IsPlainNumber(text, false)) {
        std::from_chars(text.data(), text.data() + text.size(), out);
        return true;
    }
    NumberText n;
    if (!ReadNumberStyles(text, n)) return false;
    std::string_view d = n.digits;
    while (!d.empty() && d.front() == '0') d.remove_prefix(1);
    long shift = n.exponent - n.fraction;
    // Must come before the fraction test: "0.00" has no digits left and a shift of −2, and would
    // be refused there.
    if (d.empty()) return out = 0, true;
    if (shift < 0) {
        if (static_cast<size_t>(-shift) >= d.size()) return false;  // a nonzero fraction
        for (size_t k = d.size() - static_cast<size_t>(-shift); k < d.size(); ++k)
            if (d[k] != '0') return false;
        d.remove_suffix(static_cast<size_t>(-shift));
        shift = 0;
    }
    // At most ten digits go on, so the 64-bit loops below cannot overflow; the exact int range is
    // tested after them.
    if (static_cast<long>(d.size()) + shift > 10) return false;
    int64_t v = 0;
    for (char c : d) v = v * 10 + (c - '0');
    for (long k = 0; k < shift; ++k) v *= 10;
    // Negated before the range test, so that −2147483648 passes while 2147483648 does not.
    if (n.negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadDouble(std::string_view text, double& out) {
    if (text.size() < 20 && IsPlainNumber(text, true)) {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (ec == std::errc() && p == text.data() + text.size()) return true;
    }
    NumberText n;
    if (!ReadNumberStyles(text, n)) return false;
    std::string clean = n.negative ? "-" : "";
    clean += n.digits;
    clean += 'e';
    clean += std::to_string(n.exponent - n.fraction);
    double v = 0;
    auto [p, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    if (ec != std::errc() || p != clean.data() + clean.size()) return false;
    out = v;
    return true;
}

bool ReadTruthWord(std::string_view text, bool& out) {
    const std::string t = zn::text::ToLower(zn::text::Trim(text));
    if (t == "true") return out = true, true;
    if (t == "false") return out = false, true;
    return false;
}

[[noreturn]] void CannotConvert(std::string_view text, const zn::FieldType& type) {
    zn::Fail("\"{}\" is no {}", text, type.Name());
}

// Names separated by commas are merged bit by bit: two names worth 1 and 4 store 5. The target is
// written only after every name has parsed.
void ConvertEnum(std::string_view text, const zn::FieldType& type, void* target) {
    const zn::EnumInfo& info = zn::Deref(type.Enum(), "enumeration");
    int64_t combined = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string_view name = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        int64_t v = 0;
        if (!info.Parse(zn::text::Trim(name), v, true)) CannotConvert(text, type);
        combined |= v;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (!type.FromText(target, std::to_string(combined))) CannotConvert(text, type);
}

}  // namespace

int Utility::ToInt(OptText value) {
    if (!value) return 0;
    int v = 0;
    if (ReadExactInt(*value, v)) return v;
    zn::Fail("当前语言:{},{}转换为int失败,转换结果{}", kSystemLanguage, *value, 0);
}

bool Utility::TryToInt(OptText value, int& retVal) {
    retVal = 0;
    if (!value) return true;
    if (TextUtil::IsBlank(*value)) return false;
    return ReadExactInt(*value, retVal) || (retVal = 0, false);
}

double Utility::ToDouble(OptText value) {
    if (!value || value->empty()) return 0;
    double v = 0;
    return ReadDouble(*value, v) ? v : 0;
}

float Utility::ToFloat(OptText value) {
    const double d = ToDouble(value);
    // Narrowing a double beyond the float range is undefined; it reads as infinity, as it does elsewhere.
    if (d > FLT_MAX) return INFINITY;
    if (d < -FLT_MAX) return -INFINITY;
    return static_cast<float>(d);
}

// True says only that there was text: "abc" gives true and 0.
bool Utility::TryToFloat(OptText value, float& ret) {
    ret = 0;
    if (!value || TextUtil::IsBlank(*value)) return false;
    ret = ToFloat(value);
    return true;
}

bool Utility::ToBool(OptText value) {
    if (!value || TextUtil::IsBlank(*value) || *value == "0") return false;
    bool b = false;
    return ReadTruthWord(*value, b) && b;
}

bool Utility::TryToBool(OptText value, bool& ret) {
    ret = false;
    if (!value || TextUtil::IsBlank(*value)) return false;
    // Compared without trimming, so "0" with blanks around it is no truth word and gives false.
    if (*value == "0") return true;
    return ReadTruthWord(*value, ret) || (ret = false, false);
}

void Utility::ConvertType(OptText sourceVal, const zn::FieldType& type, void* target) {
    using zn::FieldKind;
    // Empty text counts as absent here, but blanks do not: a cell of blanks still throws for an
    // int.
    const bool none = !sourceVal || sourceVal->empty();
    const std::string_view text = none ? std::string_view{} : *sourceVal;
    switch (type.Kind()) {
        case FieldKind::String:
            *static_cast<std::string*>(target) = text;
            return;
        case FieldKind::Int:
            *static_cast<int*>(target) = none ? 0 : ToInt(text);
            return;
        case FieldKind::Bool: {
            bool b = false;
            // Only the words true and false pass; "0" and "1" throw here, unlike in TryToBool.
            if (!none && !ReadTruthWord(text, b)) CannotConvert(text, type);
            *static_cast<bool*>(target) = b;
            return;
        }
        // Unreadable text is stored as 0 by ToFloat, so only an empty cell throws; the same holds
        // for Double.
        case FieldKind::Float:
            if (none) zn::Fail("an empty cell is no {}", type.Name());
            *static_cast<float*>(target) = ToFloat(text);
            return;
        case FieldKind::Double:
            if (none) zn::Fail("an empty cell is no {}", type.Name());
            *static_cast<double*>(target) = ToDouble(text);
            return;
        case FieldKind::Enum:
            if (none) zn::Fail("an empty cell is no {}", type.Name());
            ConvertEnum(text, type, target);
            return;
        case FieldKind::Shared:
            if (none) {
                zn::FieldReader reader;
                type.FromJson(target, zn::Json(), reader);
                return;
            }
            break;
        case FieldKind::List:
            if (none) {
                type.Resize(target, 0);
                return;
            }
            break;
        default:
            if (none) zn::Fail("an empty cell is no {}", type.Name());
            break;
    }
    // Reached by the kinds that break out of the switch, with text that is not empty; the type
    // itself does the parsing.
    if (!type.FromText(target, text)) CannotConvert(text, type);
}
