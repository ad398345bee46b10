#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ads {

// How the local test-ad network answers, from NUMORA_TEST_ADS: comma-separated
// name=value pairs, e.g. "fill=1,latency=0.3,fail=0". Shares are from 0 to 1.
struct TestAdsOptions {
    static constexpr const char* kVariable = "NUMORA_TEST_ADS";

    double fill = 1.0;         // share of answered loads that get an ad; the rest fail with "No fill"
    double latency = 0.5;      // seconds (0..60) from a request to its answer
    double fail = 0.0;         // share of loads that fail with a network error
    double displayFail = 0.0;  // "displayfail": share of shows that fail to display

    bool operator==(const TestAdsOptions&) const = default;

    // Nothing when the text is not such a list; *error then names the part at
    // fault. An empty text gives the defaults.
    static std::optional<TestAdsOptions> Parse(std::string_view text, std::string* error = nullptr);
    // From the environment: the defaults when the variable is unset.
    static std::optional<TestAdsOptions> FromEnvironment(std::string* error = nullptr);
};

}  // namespace Platform::Ads
