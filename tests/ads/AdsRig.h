#pragma once

// The ad units and pacing on the local test network: a store, a fresh
// player record and an engine (rewards/support), the network installed as
// the ad SDK, the four units with their scene identifiers, ad pacing wired
// to them, the revenue reports, and the overlays the network draws its
// full-screen ads on.
// Nothing starts until a test says so: StartSdk, then the units or pacing.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdController.h"
#include "ads/AdRevenueLogger.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BannerAdManager.h"
#include "ads/InterstitialAdsManager.h"
#include "ads/RewardedVideoManager.h"
#include "analytics/AppAnalyticsController.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/MemoryEventQueue.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "rewards/support/LevelScene.h"

namespace AdsTest {

using Platform::Ads::AdFormat;

// The device online or not while it lives, then the suite's own again.
struct DeviceOnline {
    explicit DeviceOnline(bool online) {
        Platform::ConnectivityMonitor::SetCurrent(Platform::ConnectivityMonitor::Fixed(
            online ? Platform::NetworkReachability::ReachableViaLocalAreaNetwork
                   : Platform::NetworkReachability::NotReachable));
    }
    ~DeviceOnline() { Platform::ConnectivityMonitor::SetCurrent(nullptr); }
    DeviceOnline(const DeviceOnline&) = delete;
    DeviceOnline& operator=(const DeviceOnline&) = delete;
};

// The unit events of a manager, in order, as "ShowTriggered", "Closed", ...
struct UnitEvents {
    std::vector<std::string> lines;
    Platform::ConnectionSet live;

    explicit UnitEvents(Korvanta::Ad::AdUnitBase& unit) {
        auto add = [this](Platform::Event<>& e, const char* name) {
            live += e.Subscribe([this, name] { lines.emplace_back(name); });
        };
        add(unit.ShowTriggered, "ShowTriggered");
        add(unit.Started, "Started");
        add(unit.Closed, "Closed");
        add(unit.AdReady, "AdReady");
        add(unit.LoadFailed, "LoadFailed");
        if (auto* rewarded = dynamic_cast<Korvanta::Ad::RewardedVideoManager*>(&unit))
            add(rewarded->RewardReceived, "RewardReceived");
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// The app-analytics events sent while it lives, without their time stamps:
// in-memory services and the app controller (ready from the first frame).
class AppEvents {
public:
    AppEvents() {
        Platform::GameObject::Create("Analytics")->AddComponent<Korvanta::AppAnalyticsController>();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const auto& queue = static_cast<const Platform::Analytics::MemoryEventQueue&>(
            *Platform::Analytics::AnalyticsServices::Current().GetQueues().app);
        for (const std::string& line : queue.Lines()) {
            nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
            json.erase("time");
            lines.push_back(json.dump());
        }
        return lines;
    }
    // The lines of the events with this name.
    std::vector<std::string> Named(const std::string& name) const {
        std::vector<std::string> named;
        for (const std::string& line : Lines())
            if (nlohmann::json::parse(line).value("name", "") == name) named.push_back(line);
        return named;
    }

private:
    Platform::Analytics::ScopedAnalyticsServices _services;
};

template <class Scene = TestSupport::EngineWithRecord>
class AdsRig : public Scene {
public:
    explicit AdsRig(Platform::Ads::TestAdsOptions options = {}) : network(options), installed(&network) {
        Platform::GameObject* ads = Platform::GameObject::Create("Ads");
        interstitial = Unit<Korvanta::Ad::InterstitialAdsManager>(*ads, "inter");
        rewarded = Unit<Korvanta::Ad::RewardedVideoManager>(*ads, "video");
        appOpen = Unit<Korvanta::Ad::AppOpenAdManager>(*ads, "open");
        banner = Unit<Korvanta::Ad::BannerAdManager>(*ads, "banner");
        pacing =
            Platform::GameObject::Create("AdController", ads)->AddComponent<Korvanta::Ad::AdController>();
        pacing->_interstitialController = interstitial;
        pacing->_rewardedVideoAdController = rewarded;
        pacing->_appOpenController = appOpen;
        pacing->_bannerController = banner;
        Platform::GameObject::Create("AdRevenueLogger", ads)->AddComponent<Korvanta::Ad::AdRevenueLogger>();
        interstitialAd = Overlay(*ads, AdFormat::Interstitial, 5.0f, 0.0f);
        rewardedAd = Overlay(*ads, AdFormat::Rewarded, 0.0f, 15.0f);
        appOpenAd = Overlay(*ads, AdFormat::AppOpen, 3.0f, 0.0f);
        Platform::GameObject* strip = Platform::GameObject::Create("TestBanner", ads);
        strip->SetActive(false);
        bannerStrip = strip->AddComponent<Platform::Ads::TestBannerStrip>();
        network.SetBanner(bannerStrip);
    }

    // The SDK started, as the consent flow would start it.
    void StartSdk(bool consent = true) {
        network.SetSdkKey("key");
        network.SetHasUserConsent(consent);
        network.InitializeSdk();
        Answer();
    }
    // Long enough for the network to answer what was asked.
    void Answer() { this->Advance(network.Options().latency + 0.1); }

    Platform::Ads::TestAdNetwork network;
    Platform::Ads::ScopedAdMediation installed;
    Korvanta::Ad::InterstitialAdsManager* interstitial = nullptr;
    Korvanta::Ad::RewardedVideoManager* rewarded = nullptr;
    Korvanta::Ad::AppOpenAdManager* appOpen = nullptr;
    Korvanta::Ad::BannerAdManager* banner = nullptr;
    Korvanta::Ad::AdController* pacing = nullptr;
    Platform::Ads::TestAdOverlay* interstitialAd = nullptr;
    Platform::Ads::TestAdOverlay* rewardedAd = nullptr;
    Platform::Ads::TestAdOverlay* appOpenAd = nullptr;
    Platform::Ads::TestBannerStrip* bannerStrip = nullptr;

private:
    template <class T>
    static T* Unit(Platform::GameObject& parent, const char* id) {
        T* unit = Platform::GameObject::Create(id, &parent)->AddComponent<T>();
        unit->AndroidAdUnitID = id;
        return unit;
    }
    Platform::Ads::TestAdOverlay* Overlay(Platform::GameObject& parent, AdFormat format, float closeDelay,
                                          float rewardSeconds) {
        Platform::GameObject* root = Platform::GameObject::Create(
            std::string("Test") + std::string(Platform::Ads::AdFormatName(format)), &parent);
        root->SetActive(false);
        auto* overlay = root->AddComponent<Platform::Ads::TestAdOverlay>();
        overlay->_closeButton =
            Platform::GameObject::Create("AdCloseButton", root)->AddComponent<Platform::Button>();
        overlay->_countdownText =
            Platform::GameObject::Create("Countdown", root)->AddComponent<Platform::Text>();
        overlay->_closeDelay = closeDelay;
        overlay->_rewardSeconds = rewardSeconds;
        network.SetOverlay(format, overlay);
        return overlay;
    }
};

}  // namespace AdsTest
