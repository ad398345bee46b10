/*
 * Puts one object per advertising component under a scene object named "Ads" and connects them by
 * writing their public fields. The build order follows the pointers: ad units first, because
 * pacing holds all four, then the SDK starter and pacing, because the consent flow holds both. The
 * returned struct refers to the units, pacing and consent, but not to the revenue logger or the
 * SDK starter.
 */
#include "app/assembly/ads/AdControllers.h"

#include "ads/AdController.h"
#include "ads/AdRevenueLogger.h"
#include "ads/AdSdkInitializer.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BannerAdManager.h"
#include "ads/ConsentFlowController.h"
#include "ads/InterstitialAdsManager.h"
#include "ads/RewardedVideoManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace App {

namespace {

using namespace Korvanta::Ad;
using Platform::GameObject;

template <class T>
T* Part(GameObject& root, const char* name) {
    return GameObject::Create(name, &root)->AddComponent<T>();
}

// T must have both ID fields. They get the same string, so a unit goes by one ID on Android and
// iOS.
template <class T>
T* Unit(GameObject& root, const char* name, const char* unitId) {
    T* unit = Part<T>(root, name);
    unit->AndroidAdUnitID = unitId;
    unit->IOSAdUnitID = unitId;
    return unit;
}

}  // namespace

AdControllers AdControllers::Build(Platform::Scene& scene) {
    GameObject& root = *scene.CreateObject("Ads");
    auto* interstitial = Unit<InterstitialAdsManager>(root, "InterstitialAdsManager", "numora-interstitial");
    auto* rewarded = Unit<RewardedVideoManager>(root, "RewardedVideoManager", "numora-rewarded");
    auto* appOpen = Unit<AppOpenAdManager>(root, "AppOpenAdManager", "numora-app-open");
    auto* banner = Unit<BannerAdManager>(root, "BannerAdManager", "numora-banner");
    Part<AdRevenueLogger>(root, "AdRevenueLogger");

    auto* sdk = Part<AdSdkInitializer>(root, "AdSdkInitializer");
    auto* pacing = Part<AdController>(root, "AdController");
    pacing->_appOpenController = appOpen;
    pacing->_rewardedVideoAdController = rewarded;
    pacing->_bannerController = banner;
    pacing->_interstitialController = interstitial;

    auto* consent = Part<ConsentFlowController>(root, "ConsentFlowController");
    // Order counts: the SDK stands before pacing, so that pacing starts on an SDK already started.
    consent->_consentUsers = {sdk, pacing};

    AdControllers controllers;
    controllers.Interstitial = interstitial;
    controllers.Rewarded = rewarded;
    controllers.AppOpen = appOpen;
    controllers.Banner = banner;
    controllers.Pacing = pacing;
    controllers.Consent = consent;
    return controllers;
}

}  // namespace App
