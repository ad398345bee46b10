/*
 * Checks the parser that turns a comma-separated name=value text into ad network options. Good
 * texts must give exactly the expected options, and bad ones must give no value and the full
 * reason through the error argument.
 */
#include <gtest/gtest.h>

#include "platform/ads/TestAdsOptions.h"

namespace {

using Platform::Ads::TestAdsOptions;

TEST(TestAdsOptions, ReadsEachSettingAndKeepsTheDefaultsOfTheRest) {
    struct Case {
        const char* text;
        TestAdsOptions expected;
    };
    // Whole structs are compared, so a setting that the text leaves out is checked against its
    // default too. Spaces around names, values and commas are ignored, and both ends of a range
    // are allowed, such as a latency of 0 or 60.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"fill=1,latency=0.3,fail=0", {.fill = 1.0, .latency = 0.3, .fail = 0.0}},
        {"fail=1", {.fail = 1.0}},
        {" fill = 0.25 , displayfail=1 ", {.fill = 0.25, .displayFail = 1.0}},
        {"latency=0", {.latency = 0.0}},
        {"latency=60", {.latency = 60.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto options = TestAdsOptions::Parse(c.text, &error);
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_EQ(*options, c.expected);
    }
}

TEST(TestAdsOptions, ABadValueIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The reason quotes the value as it was typed. Only plain decimals count: 1e0 equals 1 and
    // would be in range, but it is refused for its form.
    const Case cases[] = {
        {"fill=2", "fill must be a share from 0 to 1, not '2'"},
        {"fail=-0.5", "fail must be a share from 0 to 1, not '-0.5'"},
        {"latency=61", "latency must be seconds from 0 to 60, not '61'"},
        {"latency=soon", "latency must be seconds from 0 to 60, not 'soon'"},
        {"fill=", "fill must be a share from 0 to 1, not ''"},
        {"fill=0.5x", "fill must be a share from 0 to 1, not '0.5x'"},
        {"fill=1e0", "fill must be a share from 0 to 1, not '1e0'"},
        {"fill", "'fill' is not name=value"},
        {"speed=1", "unknown setting 'speed' (fill, latency, fail and displayfail are known)"},
        {"fill=1,fill=0", "fill is given twice"},
        {"fill=1,,fail=0", "an empty setting between commas"},
        {"fill=1,", "an empty setting after the last comma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(TestAdsOptions::Parse(c.text, &error).has_value());
        // Compared in full, so rewording a message in the parser means changing this table as
        // well.
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
