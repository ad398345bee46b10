#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/IAdMediation.h"
#include "platform/ads/TestAdsOptions.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Engine;
}

namespace Platform::Ads {

class TestAdOverlay;
class TestBannerStrip;

// The desktop's ad mediation SDK: a local network whose ads the game draws
// itself. Every answer comes `latency` seconds of real time after its
// request (the next frame at least), on the running engine's frames; loads
// fail with a network error for a `fail` share, then fill for a `fill`
// share; shows fail to display for a `displayFail` share; while the device
// is offline every load fails, as a network's would. Chance is drawn
// from a fixed seed, so a run replays exactly. Consent given marks the
// requests made from then on as personalised.
class TestAdNetwork final : public IAdMediation {
public:
    static constexpr const char* kMediationName = "Numora Test Ads";
    static constexpr const char* kNetworkName = "Numora Test Network";
    // A failed banner load is asked again after this long.
    static constexpr double kBannerRetrySeconds = 10.0;

    explicit TestAdNetwork(TestAdsOptions options = {});
    ~TestAdNetwork() override;
    TestAdNetwork(const TestAdNetwork&) = delete;
    TestAdNetwork& operator=(const TestAdNetwork&) = delete;

    const TestAdsOptions& Options() const { return _options; }

    // Where each full-screen format is drawn, and the banner; a format
    // without one fails to display.
    void SetOverlay(AdFormat format, TestAdOverlay* overlay);
    void SetBanner(TestBannerStrip* banner);

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    bool HasUserConsent() const override { return _consent; }

    void LoadAd(AdFormat format, const std::string& unitId) override;
    bool IsAdReady(AdFormat format, const std::string& unitId) const override;
    void ShowAd(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    // Loads asked of a format so far (banner loads included).
    int RequestCount(AdFormat format) const { return _requests[static_cast<size_t>(format)]; }
    const std::string& SdkKey() const { return _sdkKey; }
    // The revenue one impression of a format reports.
    static double Revenue(AdFormat format);

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
        bool showing = false;
        bool personalised = false;  // of the ad loaded
    };
    struct Banner {
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        bool paid = false;  // this load's impression was reported
        bool personalised = false;
    };
    struct Pending {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };

    // Runs action `delay` seconds of real time from now, never before the next frame's turn.
    void Later(double delay, std::function<void()> action);
    void Tick();
    // Answers with the running engine's frames (again, after a new engine).
    void EnsureTicking();
    bool Happens(double share);
    void Answer(AdFormat format, const std::string& unitId);
    void RequestBanner(const std::string& unitId);
    void AnswerBanner(const std::string& unitId);
    void UpdateBanner(const std::string& unitId);
    void Closed(AdFormat format, const std::string& unitId);
    AdImpression Impression(AdFormat format, const std::string& unitId, bool personalised) const;

    // The error an answered load fails with, or null when it fills.
    const char* LoadError();

    TestAdsOptions _options;
    std::string _sdkKey;
    bool _starting = false;
    bool _initialized = false;
    bool _consent = false;
    std::mt19937 _random{20261225u};
    std::map<std::pair<AdFormat, std::string>, Slot> _slots;
    std::map<std::string, Banner> _banners;
    std::array<int, kAdFormatCount> _requests{};
    std::array<Ref<TestAdOverlay>, kAdFormatCount> _overlays;
    Ref<TestBannerStrip> _bannerStrip;
    std::vector<Pending> _pending;
    std::uint64_t _order = 0;
    Engine* _engine = nullptr;
    ScopedConnection _tick;
};

}  // namespace Platform::Ads
