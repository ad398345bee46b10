#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Platform::Ads {

// The ad formats of the mediation SDK.
enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4 };
inline constexpr std::size_t kAdFormatCount = 5;
inline constexpr std::array<AdFormat, kAdFormatCount> kAdFormats{
    AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner, AdFormat::MRec};

// The format as impression data names it: "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC".
constexpr std::string_view AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "";
}

// What a player reads: "Interstitial", "Rewarded", "App open", "Banner", "Medium rectangle".
constexpr std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "App open";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::MRec:
            return "Medium rectangle";
    }
    return "";
}

}  // namespace Platform::Ads
