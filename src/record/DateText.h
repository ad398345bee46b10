#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Essentials::Utilities {

// Date-times of the player record: whole seconds on the UTC calendar, from
// 1 January of year 1 to the last second of year 9999.
using DateTime = std::chrono::sys_seconds;

// The invariant culture's general date and long time form,
// "MM/dd/yyyy HH:mm:ss", in which date entries are stored.
class DateText {
public:
    static DateTime MinValue();  // 01/01/0001 00:00:00
    static DateTime MaxValue();  // 12/31/9999 23:59:59

    static std::string Format(DateTime value);

    // Midnight of the local calendar day (the process's time zone, TZ) on
    // which the instant falls, kept the way dates are kept: that day's date
    // at 00:00:00. Inside MinValue..MaxValue.
    static DateTime LocalDay(DateTime instant);

    // The first and the last instant whose day the record can write on both
    // calendars: inside MinValue..MaxValue, and on a local day inside them
    // too (a zone east of UTC reaches the next year earlier).
    static DateTime FirstWritableInstant();
    static DateTime LastWritableInstant();

    // Reads "M/d/yyyy H:mm:ss" with one- or two-digit fields (seconds, or the
    // whole time, may be left out) and surrounding blanks; nullopt for any
    // other text or a day that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    // Whole seconds of `value` (fractions dropped), kept inside
    // MinValue..MaxValue.
    template <typename Duration>
    static DateTime Truncate(std::chrono::sys_time<Duration> value) {
        auto seconds = std::chrono::floor<std::chrono::seconds>(value);
        if (seconds < MinValue()) return MinValue();
        if (seconds > MaxValue()) return MaxValue();
        return seconds;
    }
};

}  // namespace Essentials::Utilities
