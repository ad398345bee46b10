#pragma once

#include <string>
#include <string_view>

#include "ads/AdTypeControllerBase.h"
#include "framework/lock/Locker.h"

namespace Korvanta::Ad {

// The banner at the bottom of the screen. Screens that need the room ask it
// to hide under a reason of their own; it shows again once no reason is
// left. With "showads" at 0 no banner is made at all.
class BannerAdManager : public AdTypeControllerBase<BannerAdManager> {
public:
    std::string AdType() const override { return "Banner"; }
    bool IsReady() const override { return true; }
    void LoadAd() override {}

    // false hides the banner under `reason`, true withdraws that reason.
    void Toggle(bool state, std::string_view reason = "default");
    void ShowBanner();
    void HideBanner();
    void OnLockStatusChanged(bool locked);
    const Generics::Utility::Lock::Locker& Lock() const { return _locker; }

protected:
    void OnDestroy() override;
    void InitializeInternal() override;
    void ShowInternal() override {}
    void OnLoadedEvent() override;
    void OnLoadFailedEvent(const std::string&) override {}
    Platform::Ads::AdFormat Format() const override { return Platform::Ads::AdFormat::Banner; }

private:
    Generics::Utility::Lock::Locker _locker;
    Platform::ConnectionSet _lock;
};

}  // namespace Korvanta::Ad
