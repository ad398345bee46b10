/*
 * Shows one banner and hides it while its locker holds any reason. Toggle changes the locker,
 * whose status callback shows or hides the banner.
 */
#include "ads/BannerAdManager.h"

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace Korvanta::Ad {

namespace {

// A missing key reads as 1, so the banner is allowed until 0 is stored.
bool BannerAllowed() {
    return Platform::PlayerPrefs::GetInt(AdUnitBase::kShowAdsKey, 1) != 0;
}

}  // namespace

void BannerAdManager::OnDestroy() {
    _lock.Clear();
    AdUnitBase::OnDestroy();
}

void BannerAdManager::InitializeInternal() {
    _lock += _locker.StatusChanged.Subscribe(this, &BannerAdManager::OnLockStatusChanged);
    if (!BannerAllowed()) return;
    Platform::Ads::IAdMediation* sdk = Sdk();
    if (!sdk) return;
    sdk->CreateBanner(_adUnitId);
    auto& events = sdk->Events(Format());
    // Connected one by one instead of through ConnectCallbacks: displayed, display failed and
    // hidden are left out, so the base's close-and-reload steps do not run for a banner.
    Connect(events.Loaded, [this] { OnLoadedEvent(); });
    Connect(events.LoadFailed, [this](const std::string& error) { OnLoadFailedEvent(error); });
    Connect(events.Clicked, [this] { OnClickedEvent(); });
    Connect(events.Expanded, [] {});
    Connect(events.Collapsed, [] {});
    ShowBanner();
    Platform::Log::Info("<color=yellow>Banner Controller Initialized</color>");
}

void BannerAdManager::Toggle(bool state, std::string_view reason) {
    if (!state) {
        _locker.Lock(true, reason);
        return;
    }
    // With a reason still held, showing is left to the status callback; with none held, the banner
    // is shown directly.
    if (_locker.IsLocked())
        _locker.Lock(false, reason);
    else
        ShowBanner();
}

void BannerAdManager::OnLockStatusChanged(bool locked) {
    if (locked)
        HideBanner();
    else
        ShowBanner();
}

void BannerAdManager::ShowBanner() {
    // Read again on each call, so storing 0 after the start stops later shows too.
    if (!BannerAllowed()) return;
    if (Platform::Ads::IAdMediation* sdk = Sdk()) sdk->ShowBanner(_adUnitId);
}

void BannerAdManager::HideBanner() {
    if (_adUnitId.empty()) return;
    if (Platform::Ads::IAdMediation* sdk = Sdk()) sdk->HideBanner(_adUnitId);
}

void BannerAdManager::OnLoadedEvent() {
    AdUnitBase::OnLoadedEvent();
    // Loaded behind a screen that asked it away: it stays away.
    if (_locker.IsLocked()) HideBanner();
}

}  // namespace Korvanta::Ad
