/*
 * Checks how a start time given as text becomes the UTC clock of a run. Parse yields an instant or
 * nothing, and ClockFrom joins that instant to a run clock, giving a function that AppData can use
 * as its time source. The daily claim then reads its day through that function. Much of the
 * testing is at the two ends of the calendar, where the process's time zone decides which instants
 * still fall on a day that can be written.
 */
#include "app/UtcStart.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Clock.h"
#include "platform/store/PlayerPrefs.h"
#include "record/AppData.h"
#include "rewards/daily/DailyClaim.h"

namespace {

using namespace std::chrono;
using App::UtcStart;

TEST(UtcStart, ReadsISOUtcTimes) {
    const sys_seconds christmas = sys_days{year{2026} / December / 25} + hours{9};
    EXPECT_EQ(UtcStart::Parse("2026-12-25T09:00:00Z"), christmas);
    // A zero offset means the same as Z; an offset of one hour is refused below, not converted.
    EXPECT_EQ(UtcStart::Parse("2026-12-25T09:00:00+00:00"), christmas);
    EXPECT_EQ(UtcStart::Parse("2026-12-25T09:00:00.750Z"), christmas) << "the fraction is dropped";
    EXPECT_EQ(UtcStart::Parse("2024-02-29T23:59:59Z"),
              sys_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{59});
}

TEST(UtcStart, RefusesAnythingElse) {
    // 2026 is no leap year, so its 29 February fails while that of 2024 passes above. The last row
    // opens with a full-width digit, which must not count as a 2.
    for (const char* bad :
         {"", "2026-12-25", "2026-12-25 09:00:00Z", "2026-12-25T09:00Z", "2026-12-25T09:00:00",
          "2026-12-25T09:00:00+01:00", "2026-12-25T09:00:00Zjunk", "2026-13-01T00:00:00Z",
          "2026-02-29T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-25T24:00:00Z", "2026-12-25T09:60:00Z",
          "2026-12-25T09:00:60Z", "0000-01-01T00:00:00Z", "+2026-12-25T09:00:00Z", "2026-12-25T09:00:00.Z",
          "２026-12-25T09:00:00Z"}) {
        EXPECT_FALSE(UtcStart::Parse(bad).has_value()) << bad;
    }
}

TEST(UtcStart, TheClockStartsAtTheInstantAndRunsOnWithTheRun) {
    // The run clock starts at 40, not 0, so the start has to be tied to its reading when ClockFrom
    // is called.
    Platform::ManualClock clock(40.0);
    const sys_seconds start = sys_days{year{2026} / December / 31} + hours{23} + minutes{59} + seconds{58};
    const auto now = UtcStart::ClockFrom(start, clock);
    EXPECT_EQ(now(), start);
    clock.Advance(1.5);
    EXPECT_EQ(now(), start + seconds{1}) << "whole seconds";
    clock.Advance(1.0);
    EXPECT_EQ(now(), sys_days{year{2027} / January / 1}) << "and on into the next day";
}

// The process's time zone for one test (the suite runs on UTC).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) { ::setenv("TZ", zone, 1); }
    // Puts back the suite's UTC, not whatever zone was set before, so these scopes should not be
    // nested.
    ~ScopedTimeZone() { ::setenv("TZ", "UTC0", 1); }
};

// Builds the expected instant in UTC whatever zone is set; the date has to be a real one.
sys_seconds At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(UtcStart, RefusesAStartOnADayTheRecordCannotWrite) {
    struct Case {
        const char* zone;
        const char* text;
        bool taken;
    };
    // POSIX zone strings count westward, so "JST-9" is nine hours ahead of UTC and "EST5" five
    // hours behind.
    const Case cases[] = {
        {"UTC0", "9999-12-31T23:59:59Z", true},
        {"UTC0", "0001-01-01T00:00:00Z", true},
        // Nine hours east, year 10000 begins locally at 15:00 UTC.
        {"JST-9", "9999-12-31T14:59:59Z", true},
        {"JST-9", "9999-12-31T15:00:00Z", false},
        {"JST-9", "9999-12-31T23:59:50Z", false},
        // Five hours west, year 1 begins locally at 05:00 UTC.
        {"EST5", "0001-01-01T04:59:59Z", false},
        {"EST5", "0001-01-01T05:00:00Z", true},
        {"EST5", "9999-12-31T23:59:59Z", true},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(UtcStart::Parse(c.text).has_value(), c.taken) << c.zone << " " << c.text;
    }
}

TEST(UtcStart, TheClockStopsAtTheLastInstantTheRecordCanWrite) {
    for (const auto& [zone, last] : {std::pair{"UTC0", At(9999, 12, 31, 23, 59, 59)},
                                     std::pair{"JST-9", At(9999, 12, 31, 14, 59, 59)}}) {
        SCOPED_TRACE(zone);
        ScopedTimeZone scoped(zone);
        Platform::ManualClock clock(0.0);
        // Starting nine seconds short of the end, 8 seconds leave one to go, the ninth reaches it,
        // and the huge step after that must not move it.
        const auto now = UtcStart::ClockFrom(last - seconds{9}, clock);
        clock.Advance(8.0);
        EXPECT_EQ(now(), last - seconds{1});
        clock.Advance(1.0);
        EXPECT_EQ(now(), last);
        clock.Advance(1e12);
        EXPECT_EQ(now(), last);
    }
}

TEST(UtcStart, TheDailyGiftOfTheLastDayIsTakenOnce) {
    using Game::Behaviours::DailyClaim;
    // Prefs and clock live outside the loop, so the second run meets the claim the first one made.
    Platform::ScopedPlayerPrefs prefs;
    Platform::ManualClock clock(0.0);
    // Two runs on the last day, each playing on past midnight.
    for (const auto& [start, first] :
         {std::pair{"9999-12-31T23:59:50Z", true}, std::pair{"9999-12-31T23:59:59Z", false}}) {
        SCOPED_TRACE(start);
        Essentials::Controllers::AppData::SetUtcClock(UtcStart::ClockFrom(*UtcStart::Parse(start), clock));
        // From 23:59:50 this would pass midnight, but the clock holds at 23:59:59, so the claim is
        // still for the same day.
        clock.Advance(30.0);
        EXPECT_EQ(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey), first);
        if (first) DailyClaim::Claim(DailyClaim::kGiftClaimDayKey);
        EXPECT_FALSE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey));
    }
    // The installed function reads the local clock, so it is taken out before that clock goes out
    // of scope.
    Essentials::Controllers::AppData::SetUtcClock(nullptr);
}

}  // namespace
