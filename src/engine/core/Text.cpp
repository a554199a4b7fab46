/*
 * Implements the text helpers as free functions without shared state, so results depend on the
 * arguments alone. Number parsing trims the text, then hands all of it to std::from_chars;
 * formatting uses std::to_chars, and both sides agree on the same names for values that are not
 * finite. The character functions rest on Utf8SequenceLength, which decides what a valid sequence
 * is, and they step one byte over anything it refuses, so their loops always advance.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zn::text {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Length of the valid UTF-8 sequence at i, or 1 for a stray byte.
size_t SequenceLength(std::string_view s, size_t i) {
    // Zero would leave the loops that add this length stuck on the same byte.
    const size_t n = Utf8SequenceLength(s, i);
    return n ? n : 1;
}

// Trimmed, a leading "+" taken off; a sign after it makes the text no number at all.
std::string_view Number(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // std::from_chars takes a minus but no plus, so the plus is removed by hand. Without this
        // check "+-5" would then read as -5.
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return {};
    }
    return s;
}

template <class N>
bool ParseWhole(std::string_view s, N& out) {
    s = Number(s);
    if (s.empty()) return false;
    N v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The error code catches overflow and text without digits; the end pointer catches leftovers,
    // as in "12abc". Only after both is the caller's value written.
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = v;
    return true;
}

template <class F>
bool ParseReal(std::string_view s, F& out) {
    s = Number(s);
    if (s.empty()) return false;
    if (s == "NaN") return out = std::numeric_limits<F>::quiet_NaN(), true;
    if (s == "Infinity") return out = std::numeric_limits<F>::infinity(), true;
    if (s == "-Infinity") return out = -std::numeric_limits<F>::infinity(), true;
    F v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // std::from_chars also understands spellings such as "inf" and "nan"; the finite check refuses
    // them, leaving only the exact names above.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

template <class F>
std::string FormatReal(F f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, p);
}

template <class F>
std::string FormatPlainReal(F f) {
    if (!std::isfinite(f)) return FormatReal(f);
    // The shortest digits that read back, as "d.ddde±x", then written out with the point moved.
    char buf[64];
    // With 12.5 the text is "1.25e+01": digits "125", exponent 1, so two digits stand before the
    // point. With 0.00001 it is "1e-05": pointAt is -4, which puts four zeros between "0." and the
    // "1".
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
    std::string_view sci(buf, p - buf);
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // The exponent's plus sign is skipped because std::from_chars would not accept it.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    const int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
        out += "0." + std::string(-pointAt, '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        // The digits end at or before the point, so zeros fill the gap: 1e20 has one digit and
        // pointAt 21, giving twenty zeros.
        out += digits + std::string(pointAt - digits.size(), '0');
    } else {
        out += digits.substr(0, pointAt) + "." + digits.substr(pointAt);
    }
    return out;
}

}  // namespace

std::vector<std::string> Split(std::string_view s, char separator) { return Split(s, std::string_view(&separator, 1)); }

std::vector<std::string> Split(std::string_view s, std::string_view separator) {
    // An empty separator is found at every start without moving it, so the loop below would never
    // end.
    if (separator.empty()) return {std::string(s)};
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(separator, start);
        if (at == std::string_view::npos) break;
        out.emplace_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    // What follows the last separator is always added, even when empty: "a," gives "a" and "".
    out.emplace_back(s.substr(start));
    return out;
}

std::vector<std::string> SplitAny(std::string_view s, std::string_view separators) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = separators.empty() ? std::string_view::npos : s.find_first_of(separators, start);
        if (at == std::string_view::npos) break;
        out.emplace_back(s.substr(start, at - start));
        // Each separator is a single byte, so two in a row leave an empty piece between them.
        start = at + 1;
    }
    out.emplace_back(s.substr(start));
    return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

// The trimming functions return views into the caller's text, which must outlive the result.
std::string_view TrimStart(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    return s;
}
std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}
std::string_view Trim(std::string_view s) { return TrimEnd(TrimStart(s)); }
std::string_view Trim(std::string_view s, std::string_view characters) {
    size_t b = s.find_first_not_of(characters);
    // Nothing but trimmed characters, or no text at all; substr would throw if given npos as its
    // start.
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(characters);
    return s.substr(b, e - b + 1);
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}
std::string ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Upper(c);
    return out;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII whether or not char is
        // signed.
        auto x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // With equal beginnings the shorter text comes first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}
bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(from, start);
        if (at == std::string_view::npos) break;
        out += s.substr(start, at - start);
        out += to;
        // The search resumes behind the match in the source, so inserted text is never searched
        // again, even if it contains `from`. Matches do not overlap: replacing "aa" by "b" in
        // "aaa" gives "ba".
        start = at + from.size();
    }
    out += s.substr(start);
    return out;
}

size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++n;
    return n;
}

size_t ByteOffsetOfChar(std::string_view s, size_t index) {
    size_t i = 0;
    for (size_t k = 0; k < index && i < s.size(); ++k) i += SequenceLength(s, i);
    return i;
}

std::string SubstringChars(std::string_view s, size_t start, size_t count) {
    size_t b = ByteOffsetOfChar(s, start);
    size_t e = b;
    // The check against the size also ends the loop for the default count, which takes the rest of
    // the text.
    for (size_t k = 0; k < count && e < s.size(); ++k) e += SequenceLength(s, e);
    return std::string(s.substr(b, e - b));
}

std::u32string ToCodePoints(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) out += DecodeUtf8(s, i);
    return out;
}

std::string FromCodePoints(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

// The lead byte fixes the length and the smallest code point that needs that many bytes; the bytes
// after it must each have the form 10xxxxxx.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    if (i >= s.size()) return 0;
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    size_t n;
    uint32_t min;
    if ((b & 0xE0) == 0xC0)
        n = 2, min = 0x80;
    else if ((b & 0xF0) == 0xE0)
        n = 3, min = 0x800;
    else if ((b & 0xF8) == 0xF0)
        n = 4, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    // The shift keeps just the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    uint32_t cp = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, such as C0 80, which decodes to 0 though two bytes start at 0x80, as
    // well as surrogates and values above U+10FFFF.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

char32_t DecodeUtf8(std::string_view s, size_t& offset) {
    const size_t n = Utf8SequenceLength(s, offset);
    if (n == 0) {
        // Also reached at the end of the text, where the offset still moves, so loops must test it
        // against the size first.
        ++offset;
        return 0xFFFD;
    }
    auto b = static_cast<unsigned char>(s[offset]);
    // One byte needs its own case: 0x7F >> 1 is 0x3F and would turn 'A' (0x41) into 1.
    uint32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[offset + k]) & 0x3F);
    offset += n;
    return static_cast<char32_t>(cp);
}

void AppendUtf8(std::string& out, char32_t c) {
    uint32_t cp = c;
    // Replaced before the length is chosen, so a bad value comes out as the three bytes of U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, splits into 2, 0x02 and 0x2C and is written as E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string FormatFloat(float f) { return FormatReal(f); }
std::string FormatDouble(double d) { return FormatReal(d); }
std::string FormatInt(int64_t v) { return std::to_string(v); }
std::string FormatPlainFloat(float f) { return FormatPlainReal(f); }
std::string FormatPlainDouble(double d) { return FormatPlainReal(d); }

bool ParseInt(std::string_view s, int& out) { return ParseWhole(s, out); }
bool ParseInt64(std::string_view s, int64_t& out) { return ParseWhole(s, out); }
bool ParseFloat(std::string_view s, float& out) { return ParseReal(s, out); }
bool ParseDouble(std::string_view s, double& out) { return ParseReal(s, out); }

// A failed parse leaves its target alone, so the parameter still holds the default: ToInt("3.5",
// 7) stops at the point and returns 7.
int ToInt(std::string_view s, int fallback) {
    ParseInt(s, fallback);
    return fallback;
}
float ToFloat(std::string_view s, float fallback) {
    // "NaN" and "Infinity" count as numbers here and do not give the fallback.
    ParseFloat(s, fallback);
    return fallback;
}

}  // namespace zn::text
