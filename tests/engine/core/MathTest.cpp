/*
 * Pins down the numeric behaviour that callers of the math and check helpers rely on. Angles are
 * in degrees, interpolation shares are clamped to 0 to 1, and the ends are hit exactly. The last
 * test covers the checked helpers, which throw Error where plain C++ would have undefined
 * behaviour. Comparisons are exact where the result has to be exact and use a tolerance elsewhere.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Math.h"

using namespace zn;

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    const struct {
        Vec3 in, out;
    } cases[] = {
        {{0, -180, 0}, {0, 180, 0}},    {{0, 0, 0}, {0, 0, 0}},       {{-90, 0, 0}, {270, 0, 0}},
        {{0, 0, -45}, {0, 0, 315}},     {{30, 40, 50}, {30, 40, 50}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        // Angles go through a quaternion, which does not remember full turns, so they come back
        // within one turn: 720.5 reads as 0.5 and -45 as 315.
        Vec3 back = ToEuler(FromEuler(c.in));
        EXPECT_TRUE(NearlyEqual(back, c.out, 1e-3f))
            << c.in.x << "," << c.in.y << "," << c.in.z << " read " << back.x << "," << back.y << "," << back.z;
    }
    // The turned-around case is exact, not merely near.
    EXPECT_EQ(ToEuler(FromEuler({0, -180, 0})), Vec3(0, 180, 0));
}

TEST(Math, EulerAppliesZThenXThenY) {
    // z 90 turns x onto y; x 90 then turns y onto z; y 90 turns z onto x.
    Vec3 v = FromEuler({90, 90, 90}) * Vec3(1, 0, 0);
    EXPECT_TRUE(NearlyEqual(v, {1, 0, 0}, 1e-5f)) << v.x << "," << v.y << "," << v.z;
    Quat q = FromEuler({10, 20, 30});
    // A quaternion product applies its rightmost factor first, so this order means z, then x, then
    // y.
    Quat composed = AngleAxis(20, {0, 1, 0}) * AngleAxis(10, {1, 0, 0}) * AngleAxis(30, {0, 0, 1});
    EXPECT_LT(Angle(q, composed), 1e-3f);
}

TEST(Math, LerpClampsAndIsExactAtTheEnds) {
    const float a = 0.1f, b = 0.7f;
    // Computing a + (b - a) * t can miss b by a rounding step, so the end needs exact treatment.
    // The Vec3 case below, going from 3 to 1e7, checks the same for values of very different size.
    EXPECT_EQ(Lerp(a, b, 1.f), b);
    EXPECT_EQ(Lerp(a, b, 0.f), a);
    EXPECT_EQ(Lerp(a, b, 2.f), b);
    EXPECT_EQ(Lerp(a, b, -1.f), a);
    EXPECT_EQ(Lerp(Vec3(1, 2, 3), Vec3(0.3f, 0.7f, 1e7f), 1.f), Vec3(0.3f, 0.7f, 1e7f));
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), 5.f), Color::White());
    // With equal ends the formula would divide by zero; the answer is 0 instead.
    EXPECT_EQ(InverseLerp(2, 2, 5), 0.f);
    EXPECT_EQ(InverseLerp(0, 10, 15), 1.f);
}

TEST(Math, ZeroVectorNormalisesToZero) {
    // Dividing by a length of zero would give NaN, so a zero vector is returned as zero.
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
    EXPECT_TRUE(NearlyEqual(Normalized(Vec3(0, 3, 4)), {0, 0.6f, 0.8f}));
    // The default tolerance accepts a difference of 9e-6 and refuses 2e-5.
    EXPECT_TRUE(NearlyEqual(Vec3(1, 1, 1), Vec3(1 + 9e-6f, 1, 1)));
    EXPECT_FALSE(NearlyEqual(Vec3(1, 1, 1), Vec3(1 + 2e-5f, 1, 1)));
}

TEST(Math, SmallHelpers) {
    EXPECT_EQ(MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_EQ(MoveTowards(9.f, 10.f, 3.f), 10.f);
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0, 0, 5), 2.f), Vec3(0, 0, 2));
    EXPECT_FLOAT_EQ(Repeat(7.5f, 5.f), 2.5f);
    EXPECT_FLOAT_EQ(Repeat(-1.f, 5.f), 4.f);
    // PingPong runs up to 5 and back down: 7 is 2 past the top, so the result is 5 - 2 = 3.
    EXPECT_FLOAT_EQ(PingPong(7.f, 5.f), 3.f);
    EXPECT_FLOAT_EQ(DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.f, 350.f), -20.f);
    // The second vector is the half size. On x, a covers -1 to 1 and b covers 2 to 4, so together
    // they cover -1 to 4 with the centre at 1.5.
    Bounds a{{0, 0, 0}, {1, 1, 1}}, b{{3, 0, 0}, {1, 1, 1}};
    EXPECT_FALSE(a.Intersects(b));
    a.Encapsulate(b);
    EXPECT_EQ(a.center, Vec3(1.5f, 0, 0));
    EXPECT_TRUE(a.Intersects(b));
    // This point is a corner of the merged box, so the border counts as inside.
    EXPECT_TRUE(a.Contains({4, 1, -1}));
}

TEST(Math, LerpAngleTurnsTheShorterWayAndClampsItsShare) {
    const struct {
        float from, to, t, expected;
    } cases[] = {
        {350, 10, 0.5f, 360},  // across 0, not back through 180
        {10, 350, 0.5f, 0},   {0, 90, 0.25f, 22.5f}, {0, 270, 0.5f, -45},
        {30, 60, 2, 60},      {30, 60, -1, 30},      {-170, 170, 0.5f, -180},
    };
    // The result is not wrapped back into one turn: from 350 to 10 the short way is +20, and half
    // of it gives 360, not 0. From 0 to 270 the short way is -90, so half gives -45.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LerpAngle(c.from, c.to, c.t), c.expected) << c.from << " to " << c.to << " by " << c.t;
}

TEST(Math, HexColoursReadInTheirFourFormsAndNothingElse) {
    const struct {
        const char* text;
        Color color;
    } good[] = {
        {"#ff0000", {1, 0, 0, 1}},         {"#00FF0080", {0, 1, 0, 128 / 255.f}}, {"#0f0", {0, 1, 0, 1}},
        {"#F008", {1, 0, 0, 136 / 255.f}}, {"#336699", {0.2f, 0.4f, 0.6f, 1}},
    };
    // In the short forms each digit is doubled, so the alpha digit 8 means 0x88, or 136 of 255.
    for (const auto& [text, color] : good) {
        Color c;
        ASSERT_TRUE(ParseHexColor(text, c)) << text;
        EXPECT_EQ(c, color) << text;
    }
    for (const char* bad : {"", "#", "ff0000", "#fff ", "#ff00000", "#gg0000", "#12345", "#ff0000ff0", " #fff"}) {
        // The grey start value reveals any write to the output by a parse that fails halfway.
        Color c(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_FALSE(ParseHexColor(bad, c)) << bad;
        EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0.5f)) << bad << " changed the colour";
    }
}

TEST(Check, HelpersThrowInsteadOfUndefinedBehaviour) {
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(At(v, 2), 3);
    EXPECT_THROW(At(v, 3), Error);
    EXPECT_THROW(At(v, -1), Error);
    // Division rounds toward zero, and the remainder takes the sign of the dividend.
    EXPECT_EQ(Div(7, -2), -3);
    EXPECT_EQ(Mod(-7, 2), -1);
    EXPECT_THROW(Div(1, 0), Error);
    EXPECT_THROW(Mod(1, 0), Error);
    // The true quotient, 2^31, does not fit an int. The remainder of the same pair is simply 0, so
    // Mod answers where Div throws.
    EXPECT_THROW(Div(std::numeric_limits<int>::min(), -1), Error);
    EXPECT_EQ(Mod(std::numeric_limits<int>::min(), -1), 0);
    EXPECT_EQ(ToInt(-2.9f), -2);
    // This is the largest float below 2^31; the next float is 2^31 itself, which is refused.
    EXPECT_EQ(ToInt(2147483520.f), 2147483520);
    EXPECT_THROW(ToInt(2147483648.f), Error);
    EXPECT_EQ(ToInt(-2147483648.f), std::numeric_limits<int>::min());
    EXPECT_THROW(ToInt(std::numeric_limits<float>::quiet_NaN()), Error);
    EXPECT_THROW(ToInt(std::numeric_limits<double>::infinity()), Error);
    // The upper limit of int64 is about 9.22e18, just below this value.
    EXPECT_THROW(ToInt<int64_t>(9.3e18), Error);
    int* none = nullptr;
    EXPECT_THROW(Deref(none), Error);
    try {
        Fail("missing {} of {}", "row", 7);
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "missing row of 7");
    }
}
