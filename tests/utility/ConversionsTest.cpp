#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Check.h"
#include "utility/Utility.h"

TEST(Conversions, ToIntReadsEveryNumberStyle) {
    // A sign may lead, trail or be written as parentheses, and a fraction or exponent is fine
    // while the result is whole: 1.5E1 is 15 and 250e-1 is 25.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"42", 42},
                 {"  -7 ", -7},
                 {"7-", -7},
                 {"(12)", -12},
                 {"1,234", 1234},
                 {"3.000", 3},
                 {"1e3", 1000},
                 {"1.5E1", 15},
                 {"$5", 5},
                 {"+0", 0},
                 {"-0", 0},
                 {"2147483647", 2147483647},
                 {"-2147483648", INT32_MIN},
                 {"0.0e5", 0},
                 {"  $-3", -3},
                 {"250e-1", 25}};
    for (auto& [text, value] : cases) EXPECT_EQ(Utility::ToInt(text), value) << text;
    EXPECT_EQ(Utility::ToInt(std::nullopt), 0);
}

TEST(Conversions, ToIntThrowsOnTextThatIsNoInteger) {
    // Here 1.5 is not whole, 2147483648 is one past the largest int, and (-1) carries two signs.
    for (const char* bad : {"", " ", "abc", "1.5", "2147483648", "1e10", "--1", "(-1)", ",5", "1e", "0x10", "1 2"})
        EXPECT_THROW(Utility::ToInt(bad), zn::Error) << bad;
    try {
        Utility::ToInt("abc");
    } catch (const zn::Error& e) {
        EXPECT_STREQ(e.what(), "当前语言:English,abc转换为int失败,转换结果0");
    }
}

TEST(Conversions, TryFormsNeverThrow) {
    const struct {
        std::optional<std::string_view> text;
        bool ok;
        int value;
    } ints[] = {{std::nullopt, true, 0}, {"", false, 0}, {"  ", false, 0}, {"abc", false, 0}, {" 9 ", true, 9}};
    for (auto& c : ints) {
        // Starting from -1 shows that a failed conversion still writes 0.
        int v = -1;
        EXPECT_EQ(Utility::TryToInt(c.text, v), c.ok) << c.text.value_or("(absent)");
        EXPECT_EQ(v, c.value);
    }
    float f = -1;
    // The float form differs from the int form: "abc" counts as success with 0, while absent text
    // counts as failure.
    EXPECT_TRUE(Utility::TryToFloat("abc", f));
    EXPECT_EQ(f, 0.f);
    EXPECT_FALSE(Utility::TryToFloat("   ", f));
    EXPECT_FALSE(Utility::TryToFloat(std::nullopt, f));
    EXPECT_TRUE(Utility::TryToFloat("2.5", f));
    EXPECT_EQ(f, 2.5f);

    const struct {
        std::optional<std::string_view> text;
        bool ok, value;
    } bools[] = {{std::nullopt, false, false}, {" ", false, false},    {"0", true, false},    {"yes", false, false},
                 {"1", false, false},          {" TRUE ", true, true}, {"false", true, false}};
    for (auto& c : bools) {
        // Starting from true shows that failure writes false. "0" is accepted as false, yet "1" is
        // refused.
        bool b = true;
        EXPECT_EQ(Utility::TryToBool(c.text, b), c.ok) << c.text.value_or("(absent)");
        EXPECT_EQ(b, c.value) << c.text.value_or("(absent)");
    }
}

TEST(Conversions, DecimalsReadWithTheEnglishCultureAndGiveZeroForOtherText) {
    // Commas are skipped wherever they stand among the digits, so "1,5" is 15, not 1.5. A value
    // too large for a double, such as 1e400, gives 0.
    const struct {
        std::optional<std::string_view> text;
        double value;
    } cases[] = {{"1e3", 1000}, {" -2.5 ", -2.5},  {"1,000.5", 1000.5}, {".5", 0.5}, {"5.", 5},    {"abc", 0},
                 {"", 0},       {std::nullopt, 0}, {"1,5", 15},         {"(2)", -2}, {"1e400", 0}, {"3.25$", 3.25}};
    for (auto& c : cases) EXPECT_EQ(Utility::ToDouble(c.text), c.value) << c.text.value_or("(absent)");
    // Single precision: 100 × 1.15 is 115 in float.
    EXPECT_EQ(Utility::ToFloat("1.15") * 100.f, 115.f);
    EXPECT_EQ(Utility::ToFloat("0.1"), 0.1f);
    // The largest float is about 3.4e38, so 1e39 becomes infinity here, not 0 as with an
    // overflowing double.
    EXPECT_TRUE(std::isinf(Utility::ToFloat("1e39")));
}

TEST(Conversions, ToBoolIsTrueOnlyForTheTruthWord) {
    for (const char* yes : {"true", "TRUE", " True "}) EXPECT_TRUE(Utility::ToBool(yes)) << yes;
    for (const char* no : {"1", "0", "", "  ", "yes", "false", "truee"}) EXPECT_FALSE(Utility::ToBool(no)) << no;
    EXPECT_FALSE(Utility::ToBool(std::nullopt));
}
