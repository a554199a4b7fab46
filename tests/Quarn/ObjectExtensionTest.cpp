/*
 * Checks how text is parsed into a 32-bit integer: which spellings are accepted, and that bad text
 * throws unless the caller passes a fallback value.
 */
#include <gtest/gtest.h>

#include "Quarn/Extensions/ObjectExtension.h"
#include "engine/core/Check.h"

using Quarn::Extensions::ObjectExtension;

TEST(ObjectExtension, ReadsDecimalIntegersWithSignAndSpaces) {
    const struct {
        const char* text;
        int value;
    } good[] = {{"12", 12}, {" -7 ", -7}, {"+3", 3}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}};
    for (auto& [text, value] : good) EXPECT_EQ(ObjectExtension::ToInt(text), value) << text;
    EXPECT_EQ(ObjectExtension::ToInt(std::nullopt), 0);
    // 2147483648 is one above the largest int, so it counts as bad text and does not wrap round.
    for (const char* bad : {"", "1.0", "1,000", "2147483648", "x", "--1", "+-1", "1 2"}) {
        EXPECT_THROW(ObjectExtension::ToInt(bad), zn::Error) << bad;
        EXPECT_EQ(ObjectExtension::ToInt(bad, -9), -9) << bad;
    }
    EXPECT_EQ(ObjectExtension::ToInt("5", -9), 5);
}
