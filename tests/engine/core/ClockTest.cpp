/*
 * Checks the tick arithmetic of Clock, its calendar conversions, its text patterns and the switch
 * between a set clock and the wall clock. Expected ticks come from TicksOf and so from
 * Clock::ToTicks itself, which is why the first test pins that function to literal values. The set
 * clock is state shared by the whole process, so the test that sets it goes back to the wall clock
 * before it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Check.h"
#include "engine/core/Clock.h"

using namespace zn;

namespace {
int64_t TicksOf(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return Clock::ToTicks({y, mo, d, h, mi, s, ms});
}
}  // namespace

TEST(Clock, TicksCountHundredNanosecondsSinceYearOne) {
    EXPECT_EQ(TicksOf(1, 1, 1), 0);
    EXPECT_EQ(TicksOf(1970, 1, 1), Clock::kUnixEpochTicks);
    EXPECT_EQ(TicksOf(2000, 1, 1), 630'822'816'000'000'000);
    // A millisecond holds 10,000 ticks and DateTime stops at milliseconds, so the last tick of
    // year 9999 is 9,999 ticks past its last millisecond.
    EXPECT_EQ(TicksOf(9999, 12, 31, 23, 59, 59, 999) + 9999, Clock::kMaxTicks);
    // 15:05:10 is 54,310 seconds; times ten million that overflows a 32-bit int, hence the LL. The
    // 250 ms add 2,500,000 ticks.
    EXPECT_EQ(TicksOf(2020, 7, 3, 15, 5, 10, 250) - TicksOf(2020, 7, 3),
              (15 * 3600 + 5 * 60 + 10) * 10'000'000LL + 2'500'000);
}

TEST(Clock, CalendarConversionsRoundTrip) {
    const DateTime dates[] = {{1, 1, 1},
                              {2000, 2, 29, 12},
                              {1900, 3, 1},
                              {2020, 7, 3, 15, 5, 10, 999},
                              {2024, 12, 31, 23, 59, 59, 999},
                              {9999, 12, 31, 23, 59, 59, 999},
                              {1600, 2, 29}};
    for (const auto& d : dates) EXPECT_EQ(Clock::FromTicks(Clock::ToTicks(d)), d) << d.year << "-" << d.month;
    // Every day for eight years around a century leap rule moves by one day.
    int64_t t = TicksOf(1896, 1, 1);
    DateTime prev = Clock::FromTicks(t);
    // 2,928 steps from 1 January 1896 run about a week into 1904, so they cross 1900, which has no
    // 29 February.
    for (int i = 0; i < 8 * 366; ++i) {
        t += Clock::kTicksPerDay;
        DateTime d = Clock::FromTicks(t);
        ASSERT_EQ(Clock::ToTicks(d), t);
        ASSERT_TRUE(d.day == prev.day + 1 || d.day == 1);
        prev = d;
    }
}

TEST(Clock, InvalidDatesAreRefused) {
    // Each entry breaks one limit; 1900 fails because it divides by 100 but not by 400, while 2000
    // passes below.
    const DateTime bad[] = {{1900, 2, 29},
                            {2021, 13, 1},
                            {2021, 4, 31},
                            {0, 1, 1},
                            {2021, 1, 1, 24},
                            {2021, 1, 1, 0, 60},
                            {2021, 1, 1, 0, 0, 0, 1000}};
    for (const auto& d : bad) {
        EXPECT_FALSE(Clock::IsValid(d));
        EXPECT_THROW(Clock::ToTicks(d), Error);
    }
    EXPECT_TRUE(Clock::IsValid({2000, 2, 29}));
    EXPECT_THROW(Clock::FromTicks(-1), Error);
    EXPECT_THROW(Clock::FromTicks(Clock::kMaxTicks + 1), Error);
}

TEST(Clock, DayOfWeek) {
    EXPECT_EQ(Clock::DayOfWeek(0), Weekday::Monday);
    EXPECT_EQ(Clock::DayOfWeek(TicksOf(2020, 7, 3, 23, 59)), Weekday::Friday);
    EXPECT_EQ(Clock::DayOfWeek(TicksOf(2000, 1, 1)), Weekday::Saturday);
    EXPECT_EQ(Clock::DayOfWeek(TicksOf(2026, 12, 27)), Weekday::Sunday);
}

TEST(Clock, FormatsAndParsesLocaleFree) {
    const int64_t t = TicksOf(2020, 7, 3, 15, 5, 10, 42);
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyyMMddHHmmss", "20200703150510"},
        {"yyyy-MM-dd HH:mm:ss", "2020-07-03 15:05:10"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2020-07-03 15:05:10.042"},
        {"d/M/yy H:m:s", "3/7/20 15:5:10"},
        {"'at' HH'h'", "at 15h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::Format(t, c.pattern), c.text);
        int64_t back = -1;
        ASSERT_TRUE(Clock::Parse(c.text, c.pattern, back)) << c.text;
        DateTime want = Clock::FromTicks(t), got = Clock::FromTicks(back);
        // The expected date keeps only what the pattern carries: without an f the 42 ms are lost.
        if (std::string_view(c.pattern).find('f') == std::string_view::npos) want.millisecond = 0;
        // The quoted pattern holds just the hour, so the missing date parts read back as 1 January
        // of year 1, at 15:00.
        if (std::string_view(c.pattern).find('y') == std::string_view::npos) want = {1, 1, 1, want.hour};
        EXPECT_EQ(got, want) << c.text;
    }
    EXPECT_EQ(Clock::Format(TicksOf(5, 1, 2), "yyyy-MM-dd"), "0005-01-02");
}

TEST(Clock, ParseRefusesTextThatDoesNotFit) {
    const char* bad[] = {"2020070315051",
                         "202007031505100",
                         "2020-07-03 15:05:1x",
                         "20201303150510",
                         "20200230000000",
                         "2020070325000 ",
                         "",
                         "abcdefghijklmn"};
    for (const char* text : bad) {
        // The 7 is a marker: a refused text must leave the output as it was.
        int64_t t = 7;
        EXPECT_FALSE(Clock::Parse(
            text, std::string_view(text).find('-') != std::string_view::npos ? "yyyy-MM-dd HH:mm:ss" : "yyyyMMddHHmmss",
            t))
            << text;
        EXPECT_EQ(t, 7);
    }
}

TEST(Clock, SetClockStandsStillAndAdvancesOnRequest) {
    const int64_t t = TicksOf(2020, 7, 3, 15, 5, 10);
    // The second argument is how far local time runs ahead of UTC, so 15:05:10 here is 07:05:10
    // UTC.
    Clock::Set(t, 8 * Clock::kTicksPerHour);
    EXPECT_EQ(Clock::Now(), t);
    EXPECT_EQ(Clock::UtcNow(), t - 8 * Clock::kTicksPerHour);
    Clock::Advance(Clock::kTicksPerSecond);
    EXPECT_EQ(Clock::Format(Clock::Now(), "HH:mm:ss"), "15:05:11");
    // Going back by the largest tick count would end below zero, outside the range of ticks.
    EXPECT_THROW(Clock::Advance(-Clock::kMaxTicks), Error);
    Clock::UseWallClock();
    EXPECT_THROW(Clock::Advance(1), Error);
    // The wall clock is somewhere after the year this game was written.
    EXPECT_GT(Clock::UtcNow(), TicksOf(2025, 1, 1));
    // Zone offsets reach 14 hours; the extra hour also covers the moment between the two readings.
    EXPECT_LE(std::llabs(Clock::Now() - Clock::UtcNow()), 15 * Clock::kTicksPerHour);
    double a = Clock::RealSeconds(), b = Clock::RealSeconds();
    EXPECT_LE(a, b);
}
