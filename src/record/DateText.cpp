/*
 * Converts between date-times and their stored text, and relates instants to days of the local
 * calendar. Out-of-range values are clamped to the minimum or maximum, whereas text naming an
 * impossible date or time gives no value. The local-time functions call tzset first, so results
 * follow the TZ in force at the call.
 */
#include "record/DateText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace Essentials::Utilities {

using namespace std::chrono;

DateTime DateText::MinValue() {
    return sys_days{year{1} / January / 1};
}

DateTime DateText::MaxValue() {
    return sys_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59};
}

std::string DateText::Format(DateTime value) {
    value = Truncate(value);
    // Rounding down, not toward zero, keeps the time of day non-negative before 1970, where the
    // count of seconds is negative.
    sys_days day = floor<days>(value);
    year_month_day date{day};
    hh_mm_ss<seconds> time{value - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

DateTime DateText::LocalDay(DateTime instant) {
    const std::time_t time = instant.time_since_epoch().count();
    std::tm local{};
    ::tzset();  // so a changed TZ counts
    // Without a local conversion the day is taken on the UTC calendar.
    if (!::localtime_r(&time, &local)) return floor<days>(Truncate(instant));
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    // The local date is kept as if it were a UTC one: two hours east, 03/05/2024 22:30:00 gives
    // 03/06/2024 00:00:00. The shift can leave the range at either end, hence the clamps.
    const DateTime midnight = sys_days{date};
    if (midnight < MinValue()) return MinValue();
    return std::min<DateTime>(midnight, floor<days>(MaxValue()));
}

namespace {

// The UTC instant of a local wall-clock time; nullopt when the zone has none for it.
std::optional<DateTime> FromLocal(int yearNumber, int monthNumber, int dayNumber, int hour, int minute,
                                  int second) {
    std::tm local{};
    local.tm_year = yearNumber - 1900;
    local.tm_mon = monthNumber - 1;
    local.tm_mday = dayNumber;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime decide from the zone's rules whether daylight time applies.
    local.tm_isdst = -1;
    ::tzset();
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;  // never a real answer for these years
    return DateTime{seconds{time}};
}

}  // namespace

DateTime DateText::FirstWritableInstant() {
    const auto local = FromLocal(1, 1, 1, 0, 0, 0);
    // Five hours west of UTC, local year 1 starts at 05:00:00 UTC; east of UTC it starts before
    // the minimum, which then wins.
    return local ? std::max(MinValue(), *local) : MinValue();
}

DateTime DateText::LastWritableInstant() {
    const auto local = FromLocal(9999, 12, 31, 23, 59, 59);
    // Two hours east, the last local second is 21:59:59 UTC; west of UTC it lies past the maximum,
    // which then wins.
    return local ? std::min(MaxValue(), *local) : MaxValue();
}

namespace {

// Reads 1..maxDigits decimal digits at `at`.
bool ReadNumber(std::string_view text, size_t& at, int maxDigits, int& out) {
    int digits = 0;
    out = 0;
    // The digit cap rules out overflow and leaves a surplus digit for the next Expect to reject:
    // "123/" stops at 12.
    while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        out = out * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits > 0;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::optional<DateTime> DateText::Parse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);

    size_t at = 0;
    int m = 0, d = 0, y = 0, h = 0, min = 0, s = 0;
    if (!ReadNumber(text, at, 2, m) || !Expect(text, at, '/') || !ReadNumber(text, at, 2, d) ||
        !Expect(text, at, '/') || !ReadNumber(text, at, 4, y))
        return std::nullopt;
    if (at < text.size()) {
        if (!Expect(text, at, ' ')) return std::nullopt;
        while (at < text.size() && text[at] == ' ') ++at;
        if (!ReadNumber(text, at, 2, h) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, min))
            return std::nullopt;
        if (at < text.size() && (!Expect(text, at, ':') || !ReadNumber(text, at, 2, s))) return std::nullopt;
        if (at != text.size()) return std::nullopt;
    }
    year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Year 0 passes ok(), so it needs its own test; 2/30 fails ok() before the conversion to days.
    if (y < 1 || !date.ok() || h > 23 || min > 59 || s > 59) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{min} + seconds{s};
}

}  // namespace Essentials::Utilities
