/*
 * Checks how a UTC instant is read from text and turned into a running clock. Parse yields an
 * optional that is empty for unacceptable text, and ClockFrom ties a parsed instant to an engine
 * clock.
 */
#include "app/UtcStart.h"

#include <gtest/gtest.h>

#include "platform/engine/Clock.h"

namespace {

using namespace std::chrono;
using App::UtcStart;

TEST(UtcStart, ReadsISOUtcTimes) {
    const sys_seconds christmas = sys_days{year{2026} / December / 25} + hours{9};
    EXPECT_EQ(UtcStart::Parse("2026-12-25T09:00:00Z"), christmas);
    EXPECT_EQ(UtcStart::Parse("2026-12-25T09:00:00+00:00"), christmas);
    EXPECT_EQ(UtcStart::Parse("2026-12-25T09:00:00.750Z"), christmas) << "the fraction is dropped";
    EXPECT_EQ(UtcStart::Parse("2024-02-29T23:59:59Z"),
              sys_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{59});
}

TEST(UtcStart, RefusesAnythingElse) {
    // Besides wrong shapes, this holds dates that do not exist, such as 29 February in 2026, which
    // is no leap year, and a full-width digit that only looks like a 2.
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
    // Starting at 40 rather than 0 shows that only time passed since ClockFrom counts. After 1.5 s
    // the clock has gained 1 s; after 2.5 s it has gained 2, which takes 23:59:58 to midnight.
    Platform::ManualClock clock(40.0);
    const sys_seconds start = sys_days{year{2026} / December / 31} + hours{23} + minutes{59} + seconds{58};
    const auto now = UtcStart::ClockFrom(start, clock);
    EXPECT_EQ(now(), start);
    clock.Advance(1.5);
    EXPECT_EQ(now(), start + seconds{1}) << "whole seconds";
    clock.Advance(1.0);
    EXPECT_EQ(now(), sys_days{year{2027} / January / 1}) << "and on into the next day";
}

}  // namespace
