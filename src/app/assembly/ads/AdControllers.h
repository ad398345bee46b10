#pragma once

#include "platform/engine/Ref.h"

namespace Platform {
class Scene;
}

namespace Korvanta::Ad {
class AdController;
class AppOpenAdManager;
class BannerAdManager;
class ConsentFlowController;
class InterstitialAdsManager;
class RewardedVideoManager;
}  // namespace Korvanta::Ad

namespace App {

// Advertising's app-wide components, each on an object of its own under
// "Ads": the four ad units, the SDK start, ad pacing, the revenue reports,
// and the consent flow that starts the SDK and then pacing (in that order).
struct AdControllers {
    Platform::Ref<Korvanta::Ad::InterstitialAdsManager> Interstitial;
    Platform::Ref<Korvanta::Ad::RewardedVideoManager> Rewarded;
    Platform::Ref<Korvanta::Ad::AppOpenAdManager> AppOpen;
    Platform::Ref<Korvanta::Ad::BannerAdManager> Banner;
    Platform::Ref<Korvanta::Ad::AdController> Pacing;
    Platform::Ref<Korvanta::Ad::ConsentFlowController> Consent;

    static AdControllers Build(Platform::Scene& scene);
};

}  // namespace App
