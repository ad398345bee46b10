#pragma once

#include "ads/AdTypeControllerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Korvanta::Ad {

// The video the player chooses to watch for a reward; it plays even while
// "showads" is off. Asked for while none is ready, it says so.
class RewardedVideoManager : public AdTypeControllerBase<RewardedVideoManager> {
public:
    Platform::Event<> RewardReceived;  // the video was watched to its reward

    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _adsNotReadyPopup;
    // ----

    bool CanShowAdsWithNoAds() const override { return true; }
    std::string AdType() const override { return "RewardedVideo"; }
    bool Show() override;
    void LoadAd() override;
    int RequestCount() const { return _requestCount; }

protected:
    void InitializeInternal() override;
    Platform::Ads::AdFormat Format() const override { return Platform::Ads::AdFormat::Rewarded; }

private:
    int _requestCount = 0;
};

}  // namespace Korvanta::Ad
