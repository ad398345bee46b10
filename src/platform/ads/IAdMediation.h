#pragma once

#include <array>
#include <string>

#include "platform/ads/AdFormat.h"
#include "platform/ads/AdImpression.h"
#include "platform/engine/Event.h"

namespace Platform::Ads {

// The ad mediation SDK as the game uses it. Every callback arrives on the
// main thread, carrying the ad unit it is about; none is raised from inside
// the call that caused it.
class IAdMediation {
public:
    // The callbacks of one format. Banners use Loaded, LoadFailed, Clicked,
    // Expanded and Collapsed; full-screen formats all but the last two, and
    // RewardReceived only for rewarded ads.
    struct FormatEvents {
        Event<const std::string&> Loaded;
        Event<const std::string&, const std::string&> LoadFailed;  // unit, error message
        Event<const std::string&> Displayed;
        Event<const std::string&> DisplayFailed;
        Event<const std::string&> Clicked;
        Event<const std::string&> Hidden;
        Event<const std::string&> RewardReceived;
        Event<const std::string&> Expanded;
        Event<const std::string&> Collapsed;
        Event<const std::string&, const AdImpression&> RevenuePaid;
    };

    virtual ~IAdMediation() = default;

    // The SDK: its key, its start (SdkInitialized once started), the player's consent.
    Event<> SdkInitialized;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;

    // Interstitial, rewarded and app-open ads.
    virtual void LoadAd(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& unitId) = 0;

    // The banner, at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    FormatEvents& Events(AdFormat format) { return _events[static_cast<size_t>(format)]; }

private:
    std::array<FormatEvents, kAdFormatCount> _events;
};

// The SDK the game runs with: none (no ads at all) until the app installs one.
class AdMediation {
public:
    static IAdMediation* Current() { return s_current; }
    // Not owned; nullptr removes it.
    static void Install(IAdMediation* mediation) { s_current = mediation; }

private:
    static inline IAdMediation* s_current = nullptr;
};

// Installs a mediation SDK for the lifetime of a scope, then puts the previous one back.
class ScopedAdMediation {
public:
    explicit ScopedAdMediation(IAdMediation* mediation) : _previous(AdMediation::Current()) {
        AdMediation::Install(mediation);
    }
    ~ScopedAdMediation() { AdMediation::Install(_previous); }
    ScopedAdMediation(const ScopedAdMediation&) = delete;
    ScopedAdMediation& operator=(const ScopedAdMediation&) = delete;

private:
    IAdMediation* _previous;
};

}  // namespace Platform::Ads
