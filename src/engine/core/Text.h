#pragma once
// Text helpers that behave the same on every machine: splitting keeps empty pieces, case rules are ASCII only,
// numbers never depend on the locale, and lengths that a player sees count characters (UTF-8 code points),
// not bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zn::text {

// Every piece, empty ones included: Split("a,,b", ',') is {"a", "", "b"}; Split("", ',') is {""}.
std::vector<std::string> Split(std::string_view s, char separator);
std::vector<std::string> Split(std::string_view s, std::string_view separator);  // an empty separator: {s}
// Splits at any of the characters.
std::vector<std::string> SplitAny(std::string_view s, std::string_view separators);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// Without leading and trailing white space (space, tab, CR, LF, VT, FF), or the given characters.
std::string_view Trim(std::string_view s);
std::string_view TrimStart(std::string_view s);
std::string_view TrimEnd(std::string_view s);
std::string_view Trim(std::string_view s, std::string_view characters);

std::string ToLower(std::string_view s);  // ASCII letters only
std::string ToUpper(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);  // <0, 0, >0
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);  // empty `from`: s

// Characters, not bytes. A byte that does not start a valid UTF-8 sequence counts as one character.
size_t CharCount(std::string_view s);
// Up to `count` characters from character `start`; past the end gives less or nothing.
std::string SubstringChars(std::string_view s, size_t start, size_t count = std::string_view::npos);
// The byte offset of character `index` (s.size() when past the end).
size_t ByteOffsetOfChar(std::string_view s, size_t index);
std::u32string ToCodePoints(std::string_view s);
std::string FromCodePoints(std::u32string_view s);
// Bytes of the valid UTF-8 sequence at byte `i`, or 0 when the bytes there are none.
size_t Utf8SequenceLength(std::string_view s, size_t i);
// The character at byte `offset`, moving past it; a byte that starts no valid sequence reads as U+FFFD.
char32_t DecodeUtf8(std::string_view s, size_t& offset);
// Values that are no character (surrogates, beyond U+10FFFF) are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// Shortest text that reads back as the same number; "-0" for negative zero, "NaN", "Infinity", "-Infinity".
std::string FormatFloat(float f);
std::string FormatDouble(double d);
std::string FormatInt(int64_t v);
// Shortest text that reads back as the same number, never in exponent form ("0.00001", "100000000000000000000").
std::string FormatPlainFloat(float f);
std::string FormatPlainDouble(double d);
// The whole text must be the number, white space around it allowed, a leading "+" allowed. On failure the
// value is left alone. Floats take "NaN" and "Infinity" as FormatFloat writes them.
bool ParseInt(std::string_view s, int& out);
bool ParseInt64(std::string_view s, int64_t& out);
bool ParseFloat(std::string_view s, float& out);
bool ParseDouble(std::string_view s, double& out);
// With a default for text that is not a number.
int ToInt(std::string_view s, int fallback = 0);
float ToFloat(std::string_view s, float fallback = 0.f);

}  // namespace zn::text
