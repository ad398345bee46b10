#pragma once

#include <string>

#include "platform/ads/AdFormat.h"
#include "platform/ads/IAdMediation.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"

namespace Korvanta::Ad {

// One ad unit on the mediation SDK: it starts once the SDK has, loads its
// ad, shows it on request and reloads after every close; a failed load is
// asked again after 2, 4, 8, 16, 32 and then 64 s of real time, for as long
// as loads fail.
class AdUnitBase : public Platform::Component {
public:
    static constexpr const char* kShowAdsKey = "showads";

    Platform::Event<> ShowTriggered;  // just before an ad is started
    Platform::Event<> Closed;         // the ad went, or failed to display
    Platform::Event<> Started;        // the SDK displayed it
    Platform::Event<> AdReady;        // an ad has loaded
    Platform::Event<> LoadFailed;     // a load failed

    // ---- set in the scene ----
    std::string AndroidAdUnitID;
    std::string IOSAdUnitID;
    bool _initializeOnLoad = false;
    // ----

    // Shown even while "showads" is off.
    virtual bool CanShowAdsWithNoAds() const { return false; }
    virtual std::string AdType() const = 0;
    virtual void Initialize();
    // True only when an ad was started.
    virtual bool Show();
    virtual void LoadAd();
    virtual bool IsReady() const;

    bool IsInitialized() const { return _initialized; }
    // From ShowTriggered until Closed: the ad covers the game.
    bool IsShowing() const { return _showing; }
    const std::string& AdUnitId() const { return _adUnitId; }
    int RetryAttempt() const { return retryAttempt; }
    // The seconds a load waits after this many failures in a row.
    static double RetryDelay(int failures);
    // Ads other than those allowed without ads need "showads" at 1.
    static bool AdsAllowed();

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnLoadedEvent();
    virtual void OnLoadFailedEvent(const std::string& error);
    virtual void OnDisplayedEvent();
    virtual void OnAdFailedToDisplayEvent();
    virtual void OnClickedEvent() {}
    virtual void OnHiddenEvent();
    virtual void ShowInternal();
    virtual void InitializeInternal() = 0;
    virtual Platform::Ads::AdFormat Format() const = 0;

    // The SDK's loaded, load failed, displayed, display failed, clicked and
    // hidden callbacks of this unit, to the handlers above, until destroyed.
    void ConnectCallbacks();
    static Platform::Ads::IAdMediation* Sdk() { return Platform::Ads::AdMediation::Current(); }
    // Subscribes handler to an SDK callback, for this unit only, until destroyed.
    template <class... Rest, class F>
    void Connect(Platform::Event<const std::string&, Rest...>& callback, F handler) {
        _sdkCallbacks += callback.Subscribe([this, handler](const std::string& unit, Rest... rest) {
            if (unit == _adUnitId) handler(rest...);
        });
    }

    std::string _adUnitId;
    bool _initialized = false;
    bool _showing = false;
    int retryAttempt = 0;

private:
    Platform::ConnectionSet _sdkCallbacks;
    Platform::ConnectionSet _sdkStart;
};

}  // namespace Korvanta::Ad
