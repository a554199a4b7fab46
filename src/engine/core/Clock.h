#pragma once
// Calendar time for the game: stored times are ticks of 100 ns since 0001-01-01 00:00 (a whole number, exact in
// JSON and in preferences). The clock reads the wall clock unless a test sets it. Formatting and parsing are
// locale-free. The monotonic source below is for the program loop only; game time comes from Time.
#include <cstdint>
#include <string>
#include <string_view>

namespace zn {

// A calendar date and time of day, proleptic Gregorian, years 1 to 9999.
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const DateTime&) const = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class Clock {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00

    // Local time and UTC, in ticks.
    static int64_t Now();
    static int64_t UtcNow();

    // Stops the clock at a local time; it then moves only by Advance. The local time is `utcOffset` ticks ahead
    // of UTC.
    static void Set(int64_t localTicks, int64_t utcOffset = 0);
    static void Advance(int64_t ticks);
    static void UseWallClock();  // the default

    // A monotonic count of real seconds, for pacing the program loop.
    static double RealSeconds();

    // Calendar conversions; the date must be valid (throws zn::Error otherwise).
    static int64_t ToTicks(const DateTime& d);
    static DateTime FromTicks(int64_t ticks);
    static bool IsValid(const DateTime& d);
    static Weekday DayOfWeek(int64_t ticks);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    // Patterns: yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s, fff (milliseconds); any other character stands for
    // itself, and text between single quotes is literal. "yyyyMMddHHmmss" gives "20200703150510".
    static std::string Format(int64_t ticks, std::string_view pattern);
    // Reads text written with the same pattern; false when it does not match or names no valid date.
    static bool Parse(std::string_view text, std::string_view pattern, int64_t& ticks);
};

}  // namespace zn
