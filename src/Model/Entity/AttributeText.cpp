#include "Model/Entity/AttributeText.h"

#include <fmt/format.h>

#include <cmath>

namespace Model::Entity::AttributeText {
namespace {

// %g writes the exponent as "e-05"; the game's texts use a capital E.
std::string General(double value, int digits) {
    std::string s = fmt::format("{:.{}g}", value, digits);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

}  // namespace

std::string Number(float value) { return General(value, 7); }
std::string Number(double value) { return General(value, 15); }

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // The exact decimal expansion of the binary value, then rounded by hand: printf would round an exact half to
    // even, and the game's texts round it away from zero.
    std::string exact = fmt::format("{:.1100f}", std::fabs(value));
    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(decimals));
    const char next = exact[point + 1 + static_cast<size_t>(decimals)];
    if (next >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] != '9') {
                ++digits[static_cast<size_t>(i)];
                break;
            }
            digits[static_cast<size_t>(i)] = '0';
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    const size_t whole = digits.size() - static_cast<size_t>(decimals);
    std::string out = digits.substr(0, whole);
    if (decimals > 0) out += "." + digits.substr(whole);
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero) ? "-" + out : out;
}

}  // namespace Model::Entity::AttributeText
