/*
 * Reads a fixed-width UTC timestamp with one cursor that the helpers move along, and builds a
 * function that adds a clock's elapsed whole seconds to a start instant. Both use DateText's
 * writable range: parsing refuses instants outside it, and the running time is capped at its end.
 */
#include "app/UtcStart.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"
#include "record/DateText.h"

namespace App {

namespace {

// Exactly `digits` decimal digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, int digits) {
    if (at + static_cast<std::size_t>(digits) > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[at++];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Leaves the cursor in place on a mismatch, which is what lets the optional '.' be tried and the
// zone still be read from the same spot.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

std::optional<std::chrono::sys_seconds> UtcStart::Parse(std::string_view text) {
    using namespace std::chrono;
    std::size_t at = 0;
    const auto y = Digits(text, at, 4);
    if (!y || !Expect(text, at, '-')) return std::nullopt;
    const auto mo = Digits(text, at, 2);
    if (!mo || !Expect(text, at, '-')) return std::nullopt;
    const auto d = Digits(text, at, 2);
    if (!d || !Expect(text, at, 'T')) return std::nullopt;
    const auto h = Digits(text, at, 2);
    if (!h || !Expect(text, at, ':')) return std::nullopt;
    const auto mi = Digits(text, at, 2);
    if (!mi || !Expect(text, at, ':')) return std::nullopt;
    const auto s = Digits(text, at, 2);
    if (!s) return std::nullopt;
    if (Expect(text, at, '.')) {
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        if (at == first) return std::nullopt;
    }
    // Takes all the remaining text, so anything after the zone fails the comparison.
    const std::string_view zone = text.substr(at);
    if (zone != "Z" && zone != "+00:00") return std::nullopt;

    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Two digits can still be out of range: ok() refuses dates such as 2026-02-30, and a leap
    // second written as 60 is refused too.
    if (*y < 1 || !date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    const sys_seconds instant = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
    using Essentials::Utilities::DateText;
    if (instant < DateText::FirstWritableInstant() || instant > DateText::LastWritableInstant())
        return std::nullopt;
    return instant;
}

std::function<std::chrono::sys_seconds()> UtcStart::ClockFrom(std::chrono::sys_seconds start,
                                                              const Platform::IClock& clock) {
    // Read once, here, so time the clock ran before this call does not count.
    const double origin = clock.Now();
    const auto last = Essentials::Utilities::DateText::LastWritableInstant();
    return [start, origin, last, &clock] {
        const double elapsed = std::floor(clock.Now() - origin);
        // It stops at the record's last day rather than run into days it cannot write.
        const double left = static_cast<double>((last - std::min(start, last)).count());
        // The smaller value is picked before the cast, which keeps the whole seconds within what
        // is left. With start 10 seconds before last and 25 elapsed, it adds 10 and returns last.
        return std::min(start, last) + std::chrono::seconds(static_cast<long long>(std::min(elapsed, left)));
    };
}

}  // namespace App
