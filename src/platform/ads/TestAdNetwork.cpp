/*
 * Plays an ad SDK on the engine's unscaled clock: calls change the state at once, while their
 * callbacks wait in one queue that a hook in the Update phase empties. A full-screen ad is loaded,
 * becomes ready, is spent by showing and then closes, with one slot for each format and unit. A
 * banner is kept once loaded and moves between shown and hidden. Loads fail until the SDK has
 * started, so InitializeSdk and its event come first.
 */
#include "platform/ads/TestAdNetwork.h"

#include <algorithm>
#include <iterator>

#include "platform/ads/TestAdOverlay.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace Platform::Ads {

namespace {

constexpr const char* kNotStarted = "The SDK has not started";
constexpr const char* kNetworkError = "Network error (test network)";
constexpr const char* kNoFill = "No fill";
constexpr const char* kOffline = "No network connection";

size_t Index(AdFormat format) {
    return static_cast<size_t>(format);
}

}  // namespace

TestAdNetwork::TestAdNetwork(TestAdsOptions options) : _options(options) {}

TestAdNetwork::~TestAdNetwork() {
    // The overlays were handed callbacks that capture this network, so those still existing are
    // told before it goes.
    for (const auto& overlay : _overlays)
        if (TestAdOverlay* o = overlay.Get()) o->Abandon();
}

void TestAdNetwork::SetOverlay(AdFormat format, TestAdOverlay* overlay) {
    _overlays[Index(format)] = overlay;
}

void TestAdNetwork::SetBanner(TestBannerStrip* banner) {
    _bannerStrip = banner;
}

// Paid per impression in US dollars: 0.004 comes to 4 dollars for a thousand interstitials.
double TestAdNetwork::Revenue(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return 0.004;
        case AdFormat::Rewarded:
            return 0.012;
        case AdFormat::AppOpen:
            return 0.003;
        case AdFormat::Banner:
            return 0.0004;
        case AdFormat::MRec:
            return 0.001;
    }
    return 0.0;
}

AdImpression TestAdNetwork::Impression(AdFormat format, const std::string& unitId, bool personalised) const {
    return {kMediationName,  kNetworkName, unitId, std::string(AdFormatLabel(format)),
            Revenue(format), personalised};
}

// Hooks into the current engine on first use, and again when the engine has changed or the hook is
// no longer connected.
void TestAdNetwork::EnsureTicking() {
    Engine* engine = Engine::Current();
    if (!engine || (engine == _engine && _tick.Connected())) return;
    // Waits of another engine's clock mean nothing on this one.
    if (engine != _engine) _pending.clear();
    _engine = engine;
    _tick = engine->AddPhaseHook(FramePhase::Update, [this] { Tick(); });
}

// The hook is checked before the entry is added, because a change of engine clears the queue and
// would take the new entry with it. The running number settles the order of entries due at the
// same time.
void TestAdNetwork::Later(double delay, std::function<void()> action) {
    EnsureTicking();
    _pending.push_back({Time::unscaledTimeAsDouble() + delay, _order++, std::move(action)});
}

void TestAdNetwork::Tick() {
    const double now = Time::unscaledTimeAsDouble();
    // What falls due now, in the order it was asked; whatever it asks in turn waits for a later frame.
    auto due = std::stable_partition(_pending.begin(), _pending.end(),
                                     [now](const Pending& p) { return p.due > now; });
    std::vector<Pending> run(std::make_move_iterator(due), std::make_move_iterator(_pending.end()));
    // Removed before they run, since an action may call Later and so change the queue.
    _pending.erase(due, _pending.end());
    // A long frame can release several waits at once, and the earlier due time goes first: an
    // entry asked at 0 with delay 1 runs after one asked at 0.5 with delay 0.
    std::stable_sort(run.begin(), run.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& p : run) p.action();
}

// Returns nullptr for a successful load. The fill share applies only to loads that did not fail:
// with fail 0.1 and fill 0.5, about 45 of 100 loads succeed while online.
const char* TestAdNetwork::LoadError() {
    if (!ConnectivityMonitor::Current()->HasConnection()) return kOffline;
    if (Happens(_options.fail)) return kNetworkError;
    return Happens(_options.fill) ? nullptr : kNoFill;
}

// Shares at or beyond the ends are settled without drawing a number. Otherwise the draw is divided
// by 2 to the power 32: 1073741824 gives 0.25, which happens for a share of 0.3 but not of 0.2.
bool TestAdNetwork::Happens(double share) {
    if (share >= 1.0) return true;
    if (share <= 0.0) return false;
    return static_cast<double>(_random()) / 4294967296.0 < share;
}

void TestAdNetwork::InitializeSdk() {
    // A repeated call while starting or after the start is ignored, so the event is raised once.
    if (_initialized || _starting) return;
    if (_sdkKey.empty()) {
        Log::Error("The test ad network needs an SDK key before it starts");
        return;
    }
    _starting = true;
    Later(_options.latency, [this] {
        _starting = false;
        // Set before the event, so a handler can load ads straight away.
        _initialized = true;
        Log::Info(std::string("<color=yellow>") + kNetworkName +
                  " started, personalised ads: " + (_consent ? "yes" : "no") + "</color>");
        SdkInitialized.Raise();
    });
}

void TestAdNetwork::LoadAd(AdFormat format, const std::string& unitId) {
    if (unitId.empty()) return;
    if (!_initialized) {
        // Queued even with no delay, so the caller never gets the failure from inside its own
        // call.
        Later(0.0, [this, format, unitId] { Events(format).LoadFailed.Raise(unitId, kNotStarted); });
        return;
    }
    Slot& slot = _slots[{format, unitId}];
    // A repeated load is dropped without a callback of its own; the load under way answers for
    // both.
    if (slot.loading || slot.ready) return;
    slot.loading = true;
    // Consent is taken at the request and stays with this ad, even if the player changes it before
    // the ad is shown.
    slot.personalised = _consent;
    ++_requests[Index(format)];
    Later(_options.latency, [this, format, unitId] { Answer(format, unitId); });
}

void TestAdNetwork::Answer(AdFormat format, const std::string& unitId) {
    Slot& slot = _slots[{format, unitId}];
    // Cleared before the events, so a LoadFailed handler can ask for the same unit again.
    slot.loading = false;
    if (const char* error = LoadError()) {
        Events(format).LoadFailed.Raise(unitId, error);
        return;
    }
    slot.ready = true;
    Events(format).Loaded.Raise(unitId);
}

bool TestAdNetwork::IsAdReady(AdFormat format, const std::string& unitId) const {
    auto it = _slots.find({format, unitId});
    return it != _slots.end() && it->second.ready;
}

void TestAdNetwork::ShowAd(AdFormat format, const std::string& unitId) {
    auto failed = [this, format, unitId] { Events(format).DisplayFailed.Raise(unitId); };
    auto it = _slots.find({format, unitId});
    if (it == _slots.end() || !it->second.ready) {
        Later(0.0, failed);
        return;
    }
    Slot& slot = it->second;
    // The ad is spent even when the display then fails, so the unit needs a new load either way.
    slot.ready = false;
    TestAdOverlay* overlay = _overlays[Index(format)].Get();
    if (!overlay || Happens(_options.displayFail)) {
        Later(0.0, failed);
        return;
    }
    slot.showing = true;
    std::function<void()> rewarded;
    // For other formats the function stays empty, and the overlay is given no reward to report.
    if (format == AdFormat::Rewarded)
        rewarded = [this, unitId] {
            Later(0.0, [this, unitId] { Events(AdFormat::Rewarded).RewardReceived.Raise(unitId); });
        };
    overlay->Present({format, unitId, slot.personalised}, std::move(rewarded),
                     [this, format, unitId] { Closed(format, unitId); });
    const AdImpression impression = Impression(format, unitId, slot.personalised);
    // Both events come from one entry, so Displayed precedes RevenuePaid. The unit is captured by
    // value because the caller's string may be gone by then.
    Later(0.0, [this, format, unitId, impression] {
        Events(format).Displayed.Raise(unitId);
        Events(format).RevenuePaid.Raise(unitId, impression);
    });
}

void TestAdNetwork::Closed(AdFormat format, const std::string& unitId) {
    _slots[{format, unitId}].showing = false;
    Later(0.0, [this, format, unitId] { Events(format).Hidden.Raise(unitId); });
}

void TestAdNetwork::CreateBanner(const std::string& unitId) {
    if (unitId.empty()) return;
    Banner& banner = _banners[unitId];
    if (banner.loading || banner.loaded) return;
    RequestBanner(unitId);
}

void TestAdNetwork::RequestBanner(const std::string& unitId) {
    if (!_initialized) {
        // This failure queues no retry, so the banner must be created again once the SDK has
        // started.
        Later(0.0, [this, unitId] { Events(AdFormat::Banner).LoadFailed.Raise(unitId, kNotStarted); });
        return;
    }
    Banner& banner = _banners[unitId];
    banner.loading = true;
    banner.personalised = _consent;
    ++_requests[Index(AdFormat::Banner)];
    Later(_options.latency, [this, unitId] { AnswerBanner(unitId); });
}

void TestAdNetwork::AnswerBanner(const std::string& unitId) {
    Banner& banner = _banners[unitId];
    banner.loading = false;
    if (const char* error = LoadError()) {
        Events(AdFormat::Banner).LoadFailed.Raise(unitId, error);
        // Banners keep asking by themselves.
        Later(kBannerRetrySeconds, [this, unitId] { RequestBanner(unitId); });
        return;
    }
    banner.loaded = true;
    // Each loaded banner is paid for once, at its first showing.
    banner.paid = false;
    Events(AdFormat::Banner).Loaded.Raise(unitId);
    // Shows the banner now if ShowBanner was called while it was still loading.
    UpdateBanner(unitId);
}

void TestAdNetwork::ShowBanner(const std::string& unitId) {
    auto it = _banners.find(unitId);
    if (it == _banners.end()) return;
    // Remembered even before the load has finished; a unit that was never created is ignored
    // above.
    it->second.visible = true;
    UpdateBanner(unitId);
}

void TestAdNetwork::HideBanner(const std::string& unitId) {
    auto it = _banners.find(unitId);
    if (it == _banners.end()) return;
    it->second.visible = false;
    UpdateBanner(unitId);
}

// Brings the strip in line with the state: a banner shows only when it is both loaded and wanted
// visible. Loading, showing and hiding all end here, so the order of ShowBanner and the load's
// answer does not matter.
void TestAdNetwork::UpdateBanner(const std::string& unitId) {
    Banner& banner = _banners[unitId];
    const bool shown = banner.loaded && banner.visible;
    if (TestBannerStrip* strip = _bannerStrip.Get()) {
        if (shown)
            strip->Show({AdFormat::Banner, unitId, banner.personalised});
        else
            strip->Hide();
    }
    if (!shown || banner.paid) return;
    // Marked before the event is queued, so hiding and showing again, even within the same frame,
    // brings no second payment.
    banner.paid = true;
    const AdImpression impression = Impression(AdFormat::Banner, unitId, banner.personalised);
    Later(0.0,
          [this, unitId, impression] { Events(AdFormat::Banner).RevenuePaid.Raise(unitId, impression); });
}

}  // namespace Platform::Ads
