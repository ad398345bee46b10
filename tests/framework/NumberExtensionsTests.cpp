/*
 * Checks the short counter form, which divides by a thousand, a million or a billion and appends
 * K, M or B, and the pattern formatter by itself.
 */
#include "framework/extensions/NumberExtensions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using Essentials::Extensions::NumberExtensions;

namespace {

struct FormatCase {
    int number;
    const char* expected;
    // Found by GoogleTest when it prints a parameter, so a failing case shows its number.
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.number; }
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, ShortCounterForm) {
    EXPECT_EQ(NumberExtensions::FormatNumber(GetParam().number, "0.0"), GetParam().expected);
}

// The letter is chosen before rounding: 999999 is below a million, so it becomes 999.999 with K
// and only then rounds to 1000.0.
INSTANTIATE_TEST_SUITE_P(
    Counters, FormatNumberTest,
    testing::Values(FormatCase{0, "0"}, FormatCase{7, "7"}, FormatCase{999, "999"}, FormatCase{1000, "1.0K"},
                    FormatCase{1500, "1.5K"}, FormatCase{1050, "1.1K"},       // half rounds away from zero
                    FormatCase{1049, "1.0K"}, FormatCase{999999, "1000.0K"},  // one division leaves 999.999
                    FormatCase{1000000, "1.0M"}, FormatCase{2500000, "2.5M"}, FormatCase{2000000000, "2.0B"},
                    FormatCase{2147483647, "2.1B"},
                    // Below 1000, negatives included, no letter and no decimals.
                    FormatCase{-5000, "-5000"}, FormatCase{-1, "-1"}, FormatCase{-2000000000, "-2E+09"}));

TEST(FormatNumber, OtherPatternsApplyToTheDividedValue) {
    // 1234 becomes 1.234 before the pattern cuts it to two decimals; likewise 1500 becomes 1.5 and
    // rounds to 2 below.
    EXPECT_EQ(NumberExtensions::FormatNumber(1234, "0.00"), "1.23K");
    EXPECT_EQ(NumberExtensions::FormatNumber(1500, "0"), "2K");
    EXPECT_EQ(NumberExtensions::FormatNumber(1000, "0.#"), "1K");
    EXPECT_EQ(NumberExtensions::FormatNumber(1200, "0.#"), "1.2K");
}

TEST(FormatPattern, RoundsAndPads) {
    struct Case {
        float value;
        const char* pattern;
        const char* expected;
    };
    // A 0 in the pattern forces a digit, a # shows one only if needed, so 0.5 under "#.#" loses
    // its leading zero. The float 99.95f lies slightly under 99.95, so rounding its exact binary
    // value would give 99.9 and fail.
    for (Case c : {Case{0.0f, "0.0", "0.0"}, Case{0.04f, "0.0", "0.0"}, Case{0.05f, "0.0", "0.1"},
                   Case{9.96f, "0.0", "10.0"}, Case{99.95f, "0.0", "100.0"}, Case{1.25f, "0.0", "1.3"},
                   Case{-1.25f, "0.0", "-1.3"}, Case{-0.01f, "0.0", "0.0"}, Case{5.0f, "00.000", "05.000"},
                   Case{0.5f, "#.#", ".5"}, Case{12.0f, "0.#0", "12.00"}}) {
        EXPECT_EQ(NumberExtensions::FormatPattern(c.value, c.pattern), c.expected)
            << c.value << " " << c.pattern;
    }
}

}  // namespace
