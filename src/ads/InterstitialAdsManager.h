/*
 * Supplies the interstitial format and log name; showing, retrying and reloading come from the
 * base unchanged, including the need for "showads".
 */
#pragma once

#include "ads/AdTypeControllerBase.h"

namespace Korvanta::Ad {

// The full-screen ad shown between levels.
class InterstitialAdsManager : public AdTypeControllerBase<InterstitialAdsManager> {
public:
    std::string AdType() const override { return "Interstitial"; }

protected:
    void InitializeInternal() override;
    Platform::Ads::AdFormat Format() const override { return Platform::Ads::AdFormat::Interstitial; }
};

}  // namespace Korvanta::Ad
