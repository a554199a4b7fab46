/*
 * Turns enumeration values into text and back, using a declared-order member list plus two sorted
 * copies made once by the constructor. The copies serve exact lookups by binary search, while the
 * declared order decides how flag names are joined and which name wins when case is ignored.
 * Member names are views, so their text must outlive the object, as the string literals from
 * ZN_ENUM do.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Text.h"

namespace zn {

EnumInfo::EnumInfo(std::string_view typeName, std::vector<Member> members, bool flags)
    : typeName_(typeName), members_(std::move(members)), flags_(flags) {
    byName_ = members_;
    std::stable_sort(byName_.begin(), byName_.end(), [](auto& a, auto& b) { return a.name < b.name; });
    byValue_ = members_;
    // The sort must be stable, since the pass below keeps the first of equal values: with A = 1
    // and B = 1, NameOf(1) is "A", while "B" still parses to 1 through byName_.
    std::stable_sort(byValue_.begin(), byValue_.end(), [](auto& a, auto& b) { return a.value < b.value; });
    byValue_.erase(std::unique(byValue_.begin(), byValue_.end(), [](auto& a, auto& b) { return a.value == b.value; }),
                   byValue_.end());
}

std::string_view EnumInfo::NameOf(int64_t value) const {
    auto it = std::lower_bound(byValue_.begin(), byValue_.end(), value,
                               [](const Member& m, int64_t v) { return m.value < v; });
    return (it != byValue_.end() && it->value == value) ? it->name : std::string_view{};
}

std::string EnumInfo::ToText(int64_t value) const {
    auto name = NameOf(value);
    if (!name.empty()) return std::string(name);
    if (flags_ && value > 0) {
        std::string text;
        int64_t rest = value;
        for (auto& m : members_) {
            // Testing the bits still left keeps members from overlapping. With R = 1, W = 2, RW =
            // 3, E = 4, the value 7 gives "R, W, E", as RW finds its bits taken. The value 9
            // leaves 8 over and prints as "9".
            if (m.value != 0 && (rest & m.value) == m.value) {
                if (!text.empty()) text += ", ";
                text += m.name;
                rest &= ~m.value;
            }
        }
        if (rest == 0) return text;
    }
    return std::to_string(value);
}

bool EnumInfo::Parse(std::string_view text, int64_t& value, bool ignoreCase) const {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    if ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+') {
        if (text[0] == '+') text.remove_prefix(1);
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && p == text.data() + text.size();
    }
    if (flags_ && text.find(',') != std::string_view::npos) {
        int64_t sum = 0;
        size_t start = 0;
        // The test is <= so that a trailing comma yields one more, empty piece, which fails: "R,"
        // is refused. No piece holds a comma, so the recursion goes one level deep.
        while (start <= text.size()) {
            size_t end = text.find(',', start);
            if (end == std::string_view::npos) end = text.size();
            int64_t part = 0;
            if (!Parse(text.substr(start, end - start), part, ignoreCase)) return false;
            sum |= part;
            start = end + 1;
        }
        value = sum;
        return true;
    }
    if (!ignoreCase) {
        auto it = std::lower_bound(byName_.begin(), byName_.end(), text,
                                   [](const Member& m, std::string_view t) { return m.name < t; });
        if (it == byName_.end() || it->name != text) return false;
        value = it->value;
        return true;
    }
    // byName_ is sorted with case and cannot serve here, so the members are scanned in declared
    // order and the first match wins.
    for (auto& m : members_) {
        if (text::EqualsIgnoreCase(m.name, text)) {
            value = m.value;
            return true;
        }
    }
    return false;
}

}  // namespace zn
