/*
 * Turns a text of name=value settings into options, starting from the defaults and changing only
 * the fields that are named. Parse cuts off one pair at a time and hands it to Apply, which finds
 * the name in kFields, checks the number's range and writes it through the member pointer. The
 * first fault ends the parse without a result, so half-applied options never reach the caller.
 */
#include "platform/ads/TestAdsOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

namespace Platform::Ads {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and in fixed format takes no exponent: "0.5" passes, while
    // "1e-3" stops at the "e" and fails the check that the whole text was read. It does accept
    // "inf" and "nan", hence isfinite.
    auto [rest, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || rest != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Field {
    std::string_view name;
    double TestAdsOptions::*member;
    double max;
    const char* meaning;
};

constexpr Field kFields[] = {
    {"fill", &TestAdsOptions::fill, 1.0, "a share from 0 to 1"},
    {"latency", &TestAdsOptions::latency, 60.0, "seconds from 0 to 60"},
    {"fail", &TestAdsOptions::fail, 1.0, "a share from 0 to 1"},
    {"displayfail", &TestAdsOptions::displayFail, 1.0, "a share from 0 to 1"},
};

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool Apply(std::string_view pair, TestAdsOptions& options, std::set<std::string_view>& seen,
           std::string* error) {
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return Fail(error, "'" + std::string(pair) + "' is not name=value");
    const std::string_view name = Trim(pair.substr(0, equals));
    const std::string_view text = Trim(pair.substr(equals + 1));
    for (const Field& field : kFields) {
        if (field.name != name) continue;
        // The set keeps views of the names in kFields, which last for the whole run.
        // "fill=1,fill=0" fails here at its second pair, before the number is looked at.
        if (!seen.insert(field.name).second) return Fail(error, std::string(name) + " is given twice");
        const std::optional<double> value = Number(text);
        if (!value || *value < 0.0 || *value > field.max)
            return Fail(
                error, std::string(name) + " must be " + field.meaning + ", not '" + std::string(text) + "'");
        options.*field.member = *value;
        return true;
    }
    return Fail(
        error, "unknown setting '" + std::string(name) + "' (fill, latency, fail and displayfail are known)");
}

}  // namespace

std::optional<TestAdsOptions> TestAdsOptions::Parse(std::string_view text, std::string* error) {
    TestAdsOptions options;
    std::set<std::string_view> seen;
    text = Trim(text);
    while (!text.empty()) {
        const size_t comma = text.find(',');
        // Without a comma the length is npos, so substr takes all that is left.
        const std::string_view pair = Trim(text.substr(0, comma));
        if (pair.empty()) {
            if (error) *error = "an empty setting between commas";
            return std::nullopt;
        }
        if (!Apply(pair, options, seen, error)) return std::nullopt;
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
        // "fill=1," leaves an empty text, which would end the loop as a success, so a trailing
        // comma has to be caught here.
        if (Trim(text).empty()) {
            if (error) *error = "an empty setting after the last comma";
            return std::nullopt;
        }
    }
    return options;
}

std::optional<TestAdsOptions> TestAdsOptions::FromEnvironment(std::string* error) {
    const char* value = std::getenv(kVariable);
    return value ? Parse(value, error) : TestAdsOptions{};
}

}  // namespace Platform::Ads
