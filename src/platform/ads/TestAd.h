#pragma once

#include <string>

#include "platform/ads/AdFormat.h"

namespace Platform::Ads {

// One ad of the test network, as its screens show it.
struct TestAd {
    AdFormat Format = AdFormat::Interstitial;
    std::string UnitId;
    bool Personalised = false;

    // "Interstitial · Numora Test Network · personalised".
    std::string Description() const;
};

}  // namespace Platform::Ads
