/*
 * Runs an ad unit's life as a loop driven by SDK callbacks. Initialize fixes the unit ID and hands
 * over to the subclass's InitializeInternal, at once or when the SDK reports it has started. From
 * then on the handlers move the state: a hidden or undisplayable ad leads to LoadAd, and a failed
 * load leads to a delayed LoadAd. An empty unit ID turns Show, LoadAd and IsReady into refusals.
 */
#include "ads/AdUnitBase.h"

#include <algorithm>

#include "ads/AdLogText.h"
#include "framework/extensions/ComponentExtensions.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace Korvanta::Ad {

using Essentials::Extensions::ComponentExtensions;
using Platform::Log;

double AdUnitBase::RetryDelay(int failures) {
    // The clamp caps the wait and keeps the shift in range: 1 failure gives 2 s, 3 give 8 s, and 6
    // or more give 64 s.
    return static_cast<double>(1 << std::clamp(failures, 0, 6));
}

bool AdUnitBase::AdsAllowed() {
    // A missing key reads as 1, so ads are allowed until something stores another value.
    return Platform::PlayerPrefs::GetInt(kShowAdsKey, 1) == 1;
}

void AdUnitBase::Awake() {
    if (_initializeOnLoad) Initialize();
}

void AdUnitBase::OnDestroy() {
    _sdkCallbacks.Clear();
    _sdkStart.Clear();
}

void AdUnitBase::Initialize() {
    if (_initialized) return;
    _adUnitId = AndroidAdUnitID;
    _initialized = true;
    Platform::Ads::IAdMediation* sdk = Sdk();
    if (!sdk) {
        Log::Error(AdType() + " has no ad SDK to run on");
        return;
    }
    if (sdk->IsInitialized()) {
        InitializeInternal();
        return;
    }
    _sdkStart += sdk->SdkInitialized.Subscribe([this] {
        _sdkStart.Clear();
        InitializeInternal();
    });
}

bool AdUnitBase::Show() {
    if (_adUnitId.empty()) return false;
    if (!CanShowAdsWithNoAds() && !AdsAllowed()) return false;
    if (!IsReady()) {
        Log::Info("<color=yellow>Interstitial is not ready</color>");
        return false;
    }
    Log::Info("<color=yellow>Show " + AdType() + ", Time: " + AdLogText::TimeOfDay() + "</color>");
    // Set before the event and the SDK call, so ShowTriggered listeners already see IsShowing() as
    // true.
    _showing = true;
    ShowTriggered.Raise();
    ShowInternal();
    return true;
}

void AdUnitBase::LoadAd() {
    if (_adUnitId.empty()) return;
    if (Platform::Ads::IAdMediation* sdk = Sdk()) sdk->LoadAd(Format(), _adUnitId);
}

bool AdUnitBase::IsReady() const {
    const Platform::Ads::IAdMediation* sdk = Sdk();
    return sdk && !_adUnitId.empty() && sdk->IsAdReady(Format(), _adUnitId);
}

void AdUnitBase::ShowInternal() {
    if (Platform::Ads::IAdMediation* sdk = Sdk()) sdk->ShowAd(Format(), _adUnitId);
}

void AdUnitBase::ConnectCallbacks() {
    Platform::Ads::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    auto& events = sdk->Events(Format());
    // Connect drops callbacks whose unit ID is not _adUnitId, since the events are looked up by
    // format alone.
    Connect(events.Loaded, [this] { OnLoadedEvent(); });
    Connect(events.LoadFailed, [this](const std::string& error) { OnLoadFailedEvent(error); });
    Connect(events.Displayed, [this] { OnDisplayedEvent(); });
    Connect(events.DisplayFailed, [this] { OnAdFailedToDisplayEvent(); });
    Connect(events.Clicked, [this] { OnClickedEvent(); });
    Connect(events.Hidden, [this] { OnHiddenEvent(); });
}

void AdUnitBase::OnLoadedEvent() {
    // Ends the run of failures, so the next one waits 2 s again.
    retryAttempt = 0;
    Log::Info("!!!  Loaded The Ads: " + AdType() + ", Time: " + AdLogText::TimeOfDay());
    AdReady.Raise();
}

void AdUnitBase::OnLoadFailedEvent(const std::string& error) {
    Log::Info("<color=orange>Ad failed to load " + AdType() +
              ", retryAttempt: " + std::to_string(retryAttempt) + ", AdUnitId: " + _adUnitId +
              ", errorInfo: " + error + ", Time: " + AdLogText::TimeOfDay() + "</color>");
    // Counted before the delay is worked out, so a first failure passes 1, not 0; the log line
    // above shows the count before this failure.
    ++retryAttempt;
    ComponentExtensions::DoAfterTime(this, static_cast<float>(RetryDelay(retryAttempt)),
                                     [this] { LoadAd(); });
    LoadFailed.Raise();
}

void AdUnitBase::OnDisplayedEvent() {
    Started.Raise();
    Log::Info("!!! Displayed The Ads: " + AdType() + ", Time: " + AdLogText::TimeOfDay());
}

void AdUnitBase::OnAdFailedToDisplayEvent() {
    // Cleared before Closed is raised, so its listeners find the unit no longer showing.
    _showing = false;
    Closed.Raise();
    Log::Info("!!! Failed To Display The Ads " + AdType() + ", Time: " + AdLogText::TimeOfDay());
    LoadAd();
}

void AdUnitBase::OnHiddenEvent() {
    Log::Info("!!! Ad Closed: " + AdType() + ", Time: " + AdLogText::TimeOfDay());
    _showing = false;
    Closed.Raise();
    LoadAd();
}

}  // namespace Korvanta::Ad
