/*
 * Tells the time in ticks of 100 nanoseconds counted from 0001-01-01 and converts ticks to and
 * from calendar fields and text. Now and UtcNow read the system clock unless Set has fixed a time,
 * which then moves only through Set and Advance until UseWallClock. That state is shared by all
 * callers and guarded by a mutex. Format goes through FromTicks and Parse through ToTicks, and
 * both rest on a pair of day-count functions that must remain exact inverses.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/core/Check.h"

namespace zn {
namespace {

// local and offset count only while fixed is true; offset is local time minus UTC.
struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    int64_t local = 0;
    int64_t offset = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int64_t WallUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return Clock::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// The local zone's offset from UTC at that moment, in ticks; summer time included.
int64_t LocalOffsetTicks(int64_t utcTicks) {
    // localtime_r works in whole Unix seconds. If it fails, local time equals UTC; an offset of
    // 3600 s becomes 36,000,000,000 ticks.
    std::time_t t = static_cast<std::time_t>((utcTicks - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * Clock::kTicksPerSecond;
}

// Days from 0001-01-01 to the date (Howard Hinnant's civil-days algorithm, shifted to year 1).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // 400 years always have 146097 days. The adjustment for negative years makes the division
    // round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: from March on, five months always make 153 days. For 0001-01-01
    // the year becomes 0 and this gives 1532 / 5 = 306, so the result is day 0.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr int64_t kDaysToYear1 = 306;  // 0000-03-01 to 0001-01-01
    return era * 146097 + doe - kDaysToYear1;
}

// The inverse of DaysFromCivil. Day 0 gives z = 306, year 0 and mp = 10, which is January; the
// year then goes up to 1.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // spill into the next.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Pads with zeros but never cuts: 7 at width 2 is "07", 2024 at width 1 stays "2024".
void AppendNumber(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// The length of the run of the same letter at i.
size_t RunLength(std::string_view p, size_t i) {
    size_t n = 1;
    while (i + n < p.size() && p[i + n] == p[i]) ++n;
    return n;
}

// Other letters are not fields; Format copies them and Parse expects them as they stand.
bool IsPatternLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f';
}

// Reads between minDigits and maxDigits digits.
bool ReadDigits(std::string_view text, size_t& at, size_t minDigits, size_t maxDigits, int& value) {
    size_t n = 0;
    int v = 0;
    while (n < maxDigits && at + n < text.size() && text[at + n] >= '0' && text[at + n] <= '9') {
        v = v * 10 + (text[at + n] - '0');
        ++n;
    }
    if (n < minDigits) return false;
    at += n;
    value = v;
    return true;
}

}  // namespace

// The lock covers only the shared state; the system clock is read outside it.
int64_t Clock::Now() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed) return s.local;
    }
    int64_t utc = WallUtcTicks();
    return utc + LocalOffsetTicks(utc);
}

int64_t Clock::UtcNow() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // A clock set to 10:00 with an offset of two hours gives 08:00 UTC.
        if (s.fixed) return s.local - s.offset;
    }
    return WallUtcTicks();
}

void Clock::Set(int64_t localTicks, int64_t utcOffset) {
    if (localTicks < 0 || localTicks > kMaxTicks) Fail("clock set to {} ticks, outside years 1 to 9999", localTicks);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    s.local = localTicks;
    s.offset = utcOffset;
}

// Negative ticks move the clock back. The offset stays, so UTC moves by the same amount.
void Clock::Advance(int64_t ticks) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The system clock cannot be moved, so this throws until Set has been called.
    if (!s.fixed) Fail("only a set clock can be advanced");
    int64_t next = s.local + ticks;
    // Checked before storing, so a failed call leaves the time as it was.
    if (next < 0 || next > kMaxTicks) Fail("clock advanced outside years 1 to 9999");
    s.local = next;
}

void Clock::UseWallClock() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
}

// Counts from the first call, which returns about 0. It uses the steady clock, so neither Set nor
// a change of the system time affects it.
double Clock::RealSeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 2024 and 2000 are leap years, 1900 is not.
bool Clock::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Clock::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) Fail("month {} does not exist", month);
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool Clock::IsValid(const DateTime& d) {
    // The month is checked before DaysInMonth is asked, because that throws on a bad one and this
    // method should only answer false.
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12) return false;
    if (d.day < 1 || d.day > DaysInMonth(d.year, d.month)) return false;
    return d.hour >= 0 && d.hour < 24 && d.minute >= 0 && d.minute < 60 && d.second >= 0 && d.second < 60 &&
           d.millisecond >= 0 && d.millisecond < 1000;
}

// Throws on a date that does not exist instead of carrying it over into the next month.
int64_t Clock::ToTicks(const DateTime& d) {
    if (!IsValid(d))
        Fail("no such date: {}-{}-{} {}:{}:{}.{}", d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond);
    return DaysFromCivil(d.year, d.month, d.day) * kTicksPerDay + d.hour * kTicksPerHour + d.minute * kTicksPerMinute +
           d.second * kTicksPerSecond + d.millisecond * kTicksPerMillisecond;
}

DateTime Clock::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) Fail("{} ticks are outside years 1 to 9999", ticks);
    DateTime d;
    CivilFromDays(ticks / kTicksPerDay, d.year, d.month, d.day);
    // Each field is the total in its unit, less what the larger unit holds. 3661.5 s into the day
    // gives hour 1, minute 61 % 60 = 1, second 3661 % 60 = 1 and 500 ms. Ticks below a millisecond
    // are dropped, so a round trip through DateTime loses them.
    int64_t rest = ticks % kTicksPerDay;
    d.hour = static_cast<int>(rest / kTicksPerHour);
    d.minute = static_cast<int>(rest / kTicksPerMinute % 60);
    d.second = static_cast<int>(rest / kTicksPerSecond % 60);
    d.millisecond = static_cast<int>(rest / kTicksPerMillisecond % 1000);
    return d;
}

// Day 0 maps to 1 and day 6 to 0, so Weekday has to number Sunday 0 and Monday 1.
Weekday Clock::DayOfWeek(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) Fail("{} ticks are outside years 1 to 9999", ticks);
    // 0001-01-01 was a Monday.
    return static_cast<Weekday>((ticks / kTicksPerDay + 1) % 7);
}

// Runs of pattern letters become fields and the rest is copied. Case matters, M being month and m
// minute: "yyyy-MM-dd'T'HH" gives "2024-03-05T09".
std::string Clock::Format(int64_t ticks, std::string_view pattern) {
    const DateTime d = FromTicks(ticks);
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'') {
            size_t end = pattern.find('\'', i + 1);
            // An unclosed quote runs to the end of the pattern; i then passes the end and the loop
            // stops.
            if (end == std::string_view::npos) end = pattern.size();
            out += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!IsPatternLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        size_t n = RunLength(pattern, i);
        int width = static_cast<int>(n);
        switch (c) {
            case 'y':
                // Only "yy" shortens the year: 2007 becomes "07", while "y" gives "2007".
                if (n == 2)
                    AppendNumber(out, d.year % 100, 2);
                else
                    AppendNumber(out, d.year, width);
                break;
            case 'M':
                AppendNumber(out, d.month, width);
                break;
            case 'd':
                AppendNumber(out, d.day, width);
                break;
            case 'H':
                AppendNumber(out, d.hour, width);
                break;
            case 'm':
                AppendNumber(out, d.minute, width);
                break;
            case 's':
                AppendNumber(out, d.second, width);
                break;
            case 'f': {
                // Fractions cut, never round: "f" is tenths, "fff" milliseconds.
                std::string ms;
                // Padded to three digits before the cut, so 45 ms is "045" and "ff" prints "04".
                // Runs longer than three still print three.
                AppendNumber(ms, d.millisecond, 3);
                out += ms.substr(0, std::min<size_t>(n, 3));
                break;
            }
        }
        i += n;
    }
    return out;
}

// Follows the same pattern rules as Format. A mismatch returns false, and ticks is written only on
// success.
bool Clock::Parse(std::string_view text, std::string_view pattern, int64_t& ticks) {
    DateTime d;
    size_t at = 0;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'') {
            size_t end = pattern.find('\'', i + 1);
            if (end == std::string_view::npos) end = pattern.size();
            std::string_view lit = pattern.substr(i + 1, end - i - 1);
            // at never passes the end of the text, since it moves only over matched characters, so
            // substr cannot throw.
            if (text.substr(at, lit.size()) != lit) return false;
            at += lit.size();
            i = end + 1;
            continue;
        }
        if (!IsPatternLetter(c)) {
            if (at >= text.size() || text[at] != c) return false;
            ++at;
            ++i;
            continue;
        }
        size_t n = RunLength(pattern, i);
        // A single letter takes one or two digits; a longer run takes exactly that many.
        size_t minDigits = n, maxDigits = n;
        // A lone f takes exactly one digit, because the place of a fraction digit sets its value.
        if (n == 1 && c != 'f') maxDigits = 2;
        // "yyy" takes three or four digits, "yyyy" exactly four.
        if (c == 'y' && n > 2) maxDigits = std::max<size_t>(n, 4);
        int value = 0;
        if (!ReadDigits(text, at, minDigits, maxDigits, value)) return false;
        switch (c) {
            case 'y':
                // Two-digit years all fall in the 2000s: "99" is 2099.
                d.year = n == 2 ? 2000 + value : value;
                break;
            case 'M':
                d.month = value;
                break;
            case 'd':
                d.day = value;
                break;
            case 'H':
                d.hour = value;
                break;
            case 'm':
                d.minute = value;
                break;
            case 's':
                d.second = value;
                break;
            case 'f': {
                if (n > 3) return false;
                // Scales the digits to milliseconds: "5" under "f" is 500, "45" under "ff" is 450.
                int scale = n == 1 ? 100 : n == 2 ? 10 : 1;
                d.millisecond = value * scale;
                break;
            }
        }
        i += n;
    }
    // Text left over is a mismatch. Checking the date here turns 31 April into false, where
    // ToTicks would throw.
    if (at != text.size() || !IsValid(d)) return false;
    ticks = ToTicks(d);
    return true;
}

}  // namespace zn
