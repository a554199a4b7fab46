/*
 * Covers the seeded generator, both as a separate RandomSource and as the shared Random, along
 * with the making of Guid texts. Recorded runs depend on equal seeds giving equal draws, so the
 * tests fix seeds, compare sequences and pin the state that seeding produces. Tests of the shared
 * generator set its seed first, because its state carries over from whatever ran before.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Check.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"

using namespace zn;

TEST(Random, SameSeedGivesTheSameSequenceOnEveryMachine) {
    // These numbers are the generator's: a change here changes every seeded run.
    RandomSource r(12345);
    const uint32_t first[] = {r.NextUInt(), r.NextUInt(), r.NextUInt()};
    RandomSource again(12345);
    // A second source with the same seed repeats the draws, which shows that sources share no
    // state.
    for (uint32_t f : first) EXPECT_EQ(again.NextUInt(), f);
    Random::Seed(42);
    std::vector<int> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 1000));
    Random::Seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 1000), a[static_cast<size_t>(i)]);
    Random::Seed(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) same += Random::Range(0, 1000) == a[static_cast<size_t>(i)];
    // Two unrelated sequences agree on about one draw in 1000, so some chance matches among 100
    // are allowed.
    EXPECT_LT(same, 5);
}

TEST(Random, KnownValuesForSeedOne) {
    // Pinned: a change here changes every seeded run and every recorded play-through.
    RandomSource r(1);
    // The state is read before any draw, so this pins how a seed is spread over the four words,
    // not the drawing step.
    EXPECT_EQ(r.GetState(), (RandomSource::State{0x96A0F96Bu, 0x12BC8390u, 0x971E9964u, 0x79ADC7E7u}));
}

TEST(Random, IntegerDrawsExcludeTheirTop) {
    RandomSource r(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // All six values from -3 to 2 must turn up.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.Range(4, 4), 4);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(r.Range(4, 2), 4);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit an int, so Range must not
        // compute it in int.
        int v = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(Random, FloatDrawsIncludeBothEnds) {
    RandomSource r(9);
    bool low = false, high = false;
    // Value has 2^24 steps; a few million draws reach both ends.
    for (int i = 0; i < 40'000'000 && !(low && high); ++i) {
        // The loop ends as soon as both ends have been seen, and the fixed seed makes the number
        // of draws the same on every run.
        float v = r.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        low = low || v == 0.f;
        high = high || v == 1.f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
    for (int i = 0; i < 10000; ++i) {
        // Scaling a draw into 0.1 to 0.7 can round past the upper end, so the result must still be
        // held within the bounds.
        float v = r.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        // Unlike the integer version, reversed float bounds still cover the whole span between
        // them.
        float w = r.Range(5.f, -5.f);
        ASSERT_GE(w, -5.f);
        ASSERT_LE(w, 5.f);
    }
    EXPECT_EQ(r.Range(2.f, 2.f), 2.f);
}

TEST(Random, ShapesAndShuffle) {
    RandomSource r(3);
    for (int i = 0; i < 1000; ++i) {
        Vec2 c = r.InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.f);
        Vec3 s = r.OnUnitSphere();
        ASSERT_NEAR(glm::length(s), 1.f, 1e-5f);
        ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.f + 1e-6f);
        ASSERT_NEAR(glm::length(r.Rotation()), 1.f, 1e-5f);
    }
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    auto w = v;
    r.Shuffle(w);
    // One order in 40320 would leave the eight values as they were; the fixed seed keeps this
    // check from failing by chance.
    EXPECT_NE(w, v);
    std::sort(w.begin(), w.end());
    // Sorting back to the original shows that the shuffle neither lost nor repeated a value.
    EXPECT_EQ(w, v);
    EXPECT_FALSE(r.Chance(0.f));
    EXPECT_TRUE(r.Chance(1.f));
}

TEST(Random, StateCanBeKeptAndRestored) {
    Random::Seed(8);
    auto s = Random::GetState();
    // The wide range makes an accidental match after the restore very unlikely.
    int a = Random::Range(0, 1 << 30);
    Random::SetState(s);
    EXPECT_EQ(Random::Range(0, 1 << 30), a);
    EXPECT_THROW(Random::SetState({0, 0, 0, 0}), Error);
}

TEST(Guid, TextIsVersionFourLowerCaseHex) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string g = Guid::New();
        ASSERT_EQ(g.size(), 36u);
        ASSERT_TRUE(Guid::IsValid(g)) << g;
        for (char c : g) ASSERT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << g;
        // Index 14 is the first digit of the third group and holds the version. Index 19 starts
        // the fourth group, where the top two bits are fixed at 10, leaving only 8, 9, a or b.
        ASSERT_EQ(g[14], '4');
        ASSERT_TRUE(g[19] == '8' || g[19] == '9' || g[19] == 'a' || g[19] == 'b');
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 1000u);
    // The three bad texts all have 36 characters, so length alone cannot reject them: the first
    // has no hyphens, the second has them in the wrong places, and the third contains a letter
    // that is not hex.
    EXPECT_FALSE(Guid::IsValid("0123456789abcdef0123456789abcdef0123"));
    EXPECT_FALSE(Guid::IsValid("0123456-89ab-cdef-0123-456789abcdef0"));
    EXPECT_FALSE(Guid::IsValid("g1234567-89ab-cdef-0123-456789abcdef"));
}

TEST(Guid, MakingIdsLeavesTheSeededSequenceAlone) {
    Random::Seed(77);
    int a = Random::Range(0, 1 << 30);
    Random::Seed(77);
    // Guid must take its randomness from elsewhere: one draw from the shared generator here would
    // shift each later draw of a seeded run.
    Guid::New();
    EXPECT_EQ(Random::Range(0, 1 << 30), a);
}
