/*
 * Checks the text form of a date, MM/DD/YYYY HH:MM:SS, against exact calendar values. Formatting
 * and parsing are tested as inverses, so a value must survive the trip from time to text and back.
 * Parsing answers with an optional that is empty for bad text. Truncation is tested apart, since
 * the text has no place for fractions or for times outside the range.
 */
#include "record/DateText.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using Essentials::Utilities::DateText;
using Essentials::Utilities::DateTime;

namespace {

TEST(DateText, MinimumIsYearOne) {
    EXPECT_EQ(DateText::Format(DateText::MinValue()), "01/01/0001 00:00:00");
    EXPECT_EQ(DateText::Parse("01/01/0001 00:00:00"), DateText::MinValue());
    // Year 1 lies before the Unix epoch: 719162 days before it.
    EXPECT_EQ(floor<days>(DateText::MinValue()).time_since_epoch().count(), -719162);
}

TEST(DateText, RoundTripsAcrossTheCalendar) {
    // The values cover both ends of the range, a leap day, one second before the epoch (a count of
    // -1) and a date long before it.
    for (DateTime t : {DateText::MinValue(), DateText::MaxValue(),
                       DateTime{sys_days{year{2024} / February / 29} + hours{13} + minutes{5} + seconds{9}},
                       DateTime{sys_days{year{1969} / December / 31} + hours{23} + minutes{59} + seconds{59}},
                       DateTime{sys_days{year{1600} / March / 1}}}) {
        auto parsed = DateText::Parse(DateText::Format(t));
        ASSERT_TRUE(parsed.has_value()) << DateText::Format(t);
        EXPECT_EQ(*parsed, t);
    }
    EXPECT_EQ(DateText::Format(
                  DateTime{sys_days{year{2024} / February / 29} + hours{13} + minutes{5} + seconds{9}}),
              "02/29/2024 13:05:09");
}

TEST(DateText, AcceptsShortFieldsAndMissingTime) {
    auto expected = DateTime{sys_days{year{2023} / March / 4} + hours{5} + minutes{6}};
    EXPECT_EQ(DateText::Parse("3/4/2023 5:06:00"), expected);
    EXPECT_EQ(DateText::Parse("  03/04/2023 05:06  "), expected);
    EXPECT_EQ(DateText::Parse("03/04/2023"), DateTime{sys_days{year{2023} / March / 4}});
}

// Near misses matter most here: February 30, year 0, hour 24, minute 60, a five-digit year and a
// trailing colon must fail instead of rolling over or being cut short.
TEST(DateText, RejectsTextThatIsNoDate) {
    for (const char* text :
         {"", "garbage", "13/01/2020 00:00:00", "02/30/2021 00:00:00", "01/01/0000 00:00:00",
          "01/01/2020 24:00:00", "01/01/2020 10:60:00", "01/01/2020 10:00:00 PM", "2020-01-01T00:00:00",
          "01/01/20201 00:00:00", "01/01/2020 10:00:"}) {
        EXPECT_FALSE(DateText::Parse(text).has_value()) << text;
    }
}

TEST(DateText, TruncateDropsFractionsAndClamps) {
    auto base = DateTime{sys_days{year{2000} / January / 1}};
    EXPECT_EQ(DateText::Truncate(base + milliseconds{1600}), base + seconds{1});
    // Before the epoch fractions still fall to the earlier whole second.
    auto old = DateText::MinValue() + seconds{10};
    // Rounding toward zero would give old + 1 s here, because counts before the epoch are
    // negative.
    EXPECT_EQ(DateText::Truncate(old + milliseconds{999}), old);
    EXPECT_EQ(DateText::Truncate(DateText::MinValue() - seconds{1}), DateText::MinValue());
    EXPECT_EQ(DateText::Truncate(DateText::MaxValue() + hours{48}), DateText::MaxValue());
}

}  // namespace
