/*
 * Pins down the text helpers with literal expectations: splitting and joining, trimming, comparing
 * without regard to case, counting and slicing UTF-8 by character, and turning numbers into text
 * and back. Two rules tie the number tests together: what the formatters write, the parsers must
 * read back exactly, and a parse that fails must leave its output argument as it was.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>

#include "engine/core/Text.h"

using namespace zn;

using Pieces = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPieces) {
    // Each separator ends a piece and one more piece follows the last, so three commas give four
    // pieces and an empty text gives one empty piece.
    EXPECT_EQ(text::Split("a,,b,", ','), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(text::Split("", ','), (Pieces{""}));
    EXPECT_EQ(text::Split("a||b|c", "||"), (Pieces{"a", "b|c"}));
    // An empty separator matches nowhere, so the text comes back whole.
    EXPECT_EQ(text::Split("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(text::SplitAny("a;b,,c", ",;"), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(text::Join({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(text::Join({}, ","), "");
    // Joining undoes splitting only because the empty piece between the two bars is kept.
    EXPECT_EQ(text::Join(text::Split("x|y||z", '|'), "|"), "x|y||z");
}

TEST(Text, TrimCaseAndSearch) {
    EXPECT_EQ(text::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(text::Trim("   "), "");
    EXPECT_EQ(text::TrimStart("  a "), "a ");
    EXPECT_EQ(text::TrimEnd("  a "), "  a");
    EXPECT_EQ(text::Trim("--a-b--", "-"), "a-b");
    EXPECT_EQ(text::Trim("----", "-"), "");
    EXPECT_TRUE(text::EqualsIgnoreCase("Story", "sTORY"));
    EXPECT_FALSE(text::EqualsIgnoreCase("Story", "Stor"));
    EXPECT_LT(text::CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(text::CompareIgnoreCase("b", "A"), 0);
    // The first two letters match once case is ignored, and then the shorter text sorts first.
    EXPECT_LT(text::CompareIgnoreCase("ab", "AbC"), 0);
    EXPECT_EQ(text::ToUpper("mixed \xc3\xa9 Case"), "MIXED \xc3\xa9 CASE");  // non-ASCII bytes untouched
    EXPECT_EQ(text::ToLower("ABC"), "abc");
    EXPECT_TRUE(text::StartsWith("SaveGameStatus_1", "SaveGameStatus_"));
    EXPECT_TRUE(text::EndsWith("a_GStatus", "_GStatus"));
    EXPECT_FALSE(text::EndsWith("s", "_GStatus"));
    EXPECT_TRUE(text::Contains("abc", "bc"));
    EXPECT_EQ(text::ReplaceAll("a+b+c", "+", "~"), "a~b~c");
    // Replaced text is not searched again: the first two letters become one, the third stays, and
    // the result is not reduced further.
    EXPECT_EQ(text::ReplaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(text::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(text::ReplaceAll("-invert-invert", "-invert", ""), "");
}

TEST(Text, LengthsCountCharactersNotBytes) {
    const std::string mixed = "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80z";  // a é 中 😀 z
    // One, two, three, four and one bytes for the five characters.
    EXPECT_EQ(mixed.size(), 11u);
    EXPECT_EQ(text::CharCount(mixed), 5u);
    EXPECT_EQ(text::SubstringChars(mixed, 1, 2), "\xc3\xa9\xe4\xb8\xad");
    EXPECT_EQ(text::SubstringChars(mixed, 3), "\xf0\x9f\x98\x80z");
    EXPECT_EQ(text::SubstringChars(mixed, 9, 2), "");
    // Character 3 starts after 1 + 2 + 3 bytes.
    EXPECT_EQ(text::ByteOffsetOfChar(mixed, 3), 6u);
    EXPECT_EQ(text::ToCodePoints(mixed), (std::u32string{U'a', 0xE9, 0x4E2D, 0x1F600, U'z'}));
    EXPECT_EQ(text::FromCodePoints(text::ToCodePoints(mixed)), mixed);
    // Broken sequences count a byte each and are never split further.
    const std::string broken =
        "\xe4\xb8"
        "a\xff";
    // E4 opens a three-byte sequence that breaks off after B8, so both count alone, and with the
    // letter and FF that makes four. The literal is in two parts because the hex escape would
    // otherwise take in the letter a.
    EXPECT_EQ(text::CharCount(broken), 4u);
    EXPECT_EQ(text::CharCount("\xc0\x80"), 2u);  // an over-long form is not a character
    EXPECT_EQ(text::SubstringChars(broken, 2, 1), "a");
}

TEST(Text, NumbersIgnoreTheLocale) {
    // A locale with a decimal comma must change nothing.
    const char* had = std::setlocale(LC_ALL, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string the pointer refers to.
    std::string saved = had ? had : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(text::FormatFloat(0.5f), "0.5");
    EXPECT_EQ(text::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(text::FormatFloat(-0.f), "-0");
    EXPECT_EQ(text::FormatFloat(1e-45f), "1e-45");
    EXPECT_EQ(text::FormatFloat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(text::FormatDouble(0.1), "0.1");
    EXPECT_EQ(text::FormatInt(-9'000'000'000), "-9000000000");
    float f = 0;
    EXPECT_TRUE(text::ParseFloat(" 2.5 ", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_FALSE(text::ParseFloat("2,5", f));
    EXPECT_EQ(f, 2.5f);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Text, FloatTextRoundTripsBitForBit) {
    const float values[] = {0.1f, 1e-45f, 3.4e38f, -0.f, std::numeric_limits<float>::max(), 1.f / 3.f, 123456.79f};
    for (float v : values) {
        float back = 0;
        ASSERT_TRUE(text::ParseFloat(text::FormatFloat(v), back)) << text::FormatFloat(v);
        // Comparing bits tells -0 from 0, which == would call equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v));
        // The plain form reads back the same and never uses an exponent.
        const std::string plain = text::FormatPlainFloat(v);
        EXPECT_EQ(plain.find('e'), std::string::npos) << plain;
        ASSERT_TRUE(text::ParseFloat(plain, back)) << plain;
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << plain;
    }
    EXPECT_EQ(text::FormatPlainFloat(1e-5f), "0.00001");
    EXPECT_EQ(text::FormatPlainFloat(-2.5e3f), "-2500");
    EXPECT_EQ(text::FormatPlainDouble(1.25), "1.25");
    EXPECT_EQ(text::FormatPlainDouble(0), "0");
    float n = 0;
    EXPECT_TRUE(text::ParseFloat("NaN", n));
    EXPECT_TRUE(std::isnan(n));
    double d = 0;
    EXPECT_TRUE(text::ParseDouble(text::FormatDouble(0.1 + 0.2), d));
    EXPECT_EQ(d, 0.1 + 0.2);
}

TEST(Text, ParsingTakesOnlyWholeNumbers) {
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int; as
    // text, that same number must be refused.
    const struct {
        const char* text;
        bool ok;
        int value;
    } ints[] = {{"42", true, 42},  {" -7 ", true, -7}, {"+3", true, 3},    {"", false, 0},
                {"3.0", false, 0}, {"1e3", false, 0},  {"12a", false, 0},  {"2147483648", false, 0},
                {"++3", false, 0}, {"+-3", false, 0},  {"0x10", false, 0}, {"-2147483648", true, -2147483647 - 1}};
    for (const auto& c : ints) {
        // No row expects 99, so a failed parse that still wrote something would show.
        int v = 99;
        EXPECT_EQ(text::ParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
    }
    int64_t big = 0;
    EXPECT_TRUE(text::ParseInt64("637300000000000001", big));
    // A detour through double would lose the final 1, as doubles of this size lie 128 apart.
    EXPECT_EQ(big, 637300000000000001);
    float f = 1;
    EXPECT_FALSE(text::ParseFloat("1e39", f));
    EXPECT_FALSE(text::ParseFloat("inf", f));
    EXPECT_FALSE(text::ParseFloat(".", f));
    EXPECT_EQ(f, 1.f);
    EXPECT_EQ(text::ToInt("x", 5), 5);
    EXPECT_EQ(text::ToFloat("0.25"), 0.25f);
}
