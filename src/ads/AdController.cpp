/*
 * Chooses the ad settings and pacing layer for the run, starts the ad units, and turns passed
 * levels and returns from pause into ads. Initialize() comes first: until it has run,
 * LevelCompleted() only counts and OnApplicationPause() only keeps time. Interstitials are paced
 * by game time and by a level count held in AppData, app-open ads by foreground seconds on the
 * real clock. The show and close signals of the interstitial and rewarded units drive _adBlock,
 * which holds back the app-open ad on a resume.
 */
#include "ads/AdController.h"

#include <algorithm>

#include "ads/AdLogText.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BannerAdManager.h"
#include "ads/InterstitialAdsManager.h"
#include "ads/RewardedVideoManager.h"
#include "analytics/AnalyticsLogger.h"
#include "config/Config.h"
#include "framework/extensions/ComponentExtensions.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "record/AppData.h"

namespace Korvanta::Ad {

using Essentials::Controllers::AppData;
using Essentials::Extensions::ComponentExtensions;
using Game::Models::AdSettings;
using Game::Models::Config;
using Platform::Log;

namespace {

std::string Yellow(const std::string& text) {
    return "<color=yellow>" + text + "</color>";
}

std::string RawText(const char* key) {
    // The key must hold a string: std::get throws on any other type.
    return std::get<std::string>(Config::Read(key));
}

}  // namespace

// Text without a backslash comes back untouched, outer quotes included. Otherwise every backslash
// goes, then one quote at each end: "{\"a\":1}" becomes {"a":1}.
std::string AdController::Destringify(std::string text) {
    if (std::erase(text, '\\') == 0) return text;
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
    return text;
}

AdSettings AdController::Read(const char* key, const char* builtIn, const char* label) {
    const std::string text = Destringify(RawText(key));
    Log::Info(Yellow(std::string(label) + " destringified json: " + text));
    std::string error;
    if (auto settings = AdSettings::Parse(text, &error)) return *settings;
    // A value that does not parse would leave the game without any ad,
    // rewarded ones included: the built-in settings serve instead.
    Log::Error(std::string(key) + " could not be read (" + error + "); using the built-in settings");
    // Dereferenced without a check, so the built-in text must always parse.
    return *AdSettings::Parse(builtIn);
}

void AdController::Run(bool) {
    Initialize();
}

void AdController::Initialize() {
    // Settings already present mean the units are started and subscribed; a second pass would
    // double the subscriptions.
    if (_adSettings) return;
    Log::Info(Yellow("Ad Settings: " + RawText(Game::Models::ConfigKeys::AdSettings)));
    const AppData& data = AppData::Instance();
    const std::string mainText = Destringify(RawText(Game::Models::ConfigKeys::AdSettings));
    // Empty when the main text does not parse. A purchaser then gets the purchaser settings, while
    // anyone else still takes the first branch, where Read() falls back to the built-in text.
    const auto main = AdSettings::Parse(mainText);
    // Only the main settings can let it stand for a purchaser.
    if (!data.Purchaser() || (main && main->OverridePurchaser))
        _adSettings = Read(Game::Models::ConfigKeys::AdSettings, Config::DefaultAdSettingsJson, "Remote");
    else
        _adSettings = Read(Game::Models::ConfigKeys::PurchaserAdSettings,
                           Config::DefaultPurchaserAdSettingsJson, "Purchaser");
    Log::Info(Yellow(std::string("Purchaser: ") + AdLogText::Bool(data.Purchaser()) + ", Age: " +
                     std::to_string(data.Age()) + ", SessionCount: " + std::to_string(data.SessionCount()) +
                     ", PlayedLevelsAfterAd: " + std::to_string(data.PlayedLevelsAfterAd())));
    SelectLayer(data.Age());
    // The comparison is strict: with AppOpenStartSession at 2, the third session is the first to
    // open with an ad.
    InitializeUnits(_adSettings->ShowAppOpenOnStart &&
                    data.SessionCount() > _adSettings->AppOpenStartSession);
    // Foreground time counts from here, so whatever passed before the settings were loaded is left
    // out.
    _lastFocusDate = Platform::Time::realtimeSinceStartup();
    _passedTime = 0.0;
    for (AdUnitBase* unit : {static_cast<AdUnitBase*>(_interstitialController.Get()),
                             static_cast<AdUnitBase*>(_rewardedVideoAdController.Get())}) {
        if (!unit) continue;
        _units += unit->ShowTriggered.Subscribe(this, &AdController::OnAdStarted);
        _units += unit->Closed.Subscribe(this, &AdController::OnAdCompleted);
    }
}

// Searches from the last layer down and takes the first whose starting day is reached, so layers
// must be listed by rising day. With days 0, 3 and 7 and an age of 5, the layer of day 3 is chosen
// and logged as number 2. If none matches, the layer stays empty and no interstitial is shown.
void AdController::SelectLayer(int age) {
    const auto& layers = _adSettings->Layers;
    // The index is unsigned, so it is tested before it is lowered; the loop ends after index 0
    // without wrapping.
    for (size_t i = layers.size(); i-- > 0;) {
        if (layers[i].StartingDay > age) continue;
        _currentAdLayer = layers[i];
        const int number = static_cast<int>(i) + 1;
        Korvanta::AnalyticsHelper::AnalyticsLogger::LogActiveAdLayer(number);
        Log::Info(Yellow("Activated Ad Layer: " + std::to_string(number)));
        return;
    }
}

void AdController::InitializeUnits(bool appOpenFirst) {
    auto others = [this] {
        if (RewardedVideoManager* rewarded = _rewardedVideoAdController.Get()) rewarded->Initialize();
        if (BannerAdManager* banner = _bannerController.Get()) banner->Initialize();
        if (InterstitialAdsManager* interstitial = _interstitialController.Get()) interstitial->Initialize();
    };
    AppOpenAdManager* appOpen = _appOpenController.Get();
    if (!appOpenFirst || !appOpen) {
        if (appOpen) appOpen->Initialize();
        others();
        return;
    }
    appOpen->Initialize();
    // A unit without an identifier never answers.
    if (appOpen->AdUnitId().empty()) {
        others();
        return;
    }
    // The first answer of the app-open unit, loaded or not, lets the others start.
    auto answered = [this, others] {
        // Dropping both subscriptions makes this a one-time step: a later load or failure must not
        // start the other units again.
        _startUp.Clear();
        if (AppOpenAdManager* unit = _appOpenController.Get())
            if (unit->IsReady()) unit->Show();
        others();
    };
    _startUp += appOpen->AdReady.Subscribe(answered);
    _startUp += appOpen->LoadFailed.Subscribe(answered);
}

void AdController::LevelCompleted() {
    AppData& data = AppData::Instance();
    // Counted before the checks, so with a LevelInterval of 3 the third level passed can already
    // bring the ad. Levels count even when no layer is active.
    data.SetPlayedLevelsAfterAd(data.PlayedLevelsAfterAd() + 1);
    if (!_currentAdLayer) return;
    // Before any interstitial the last display time is -100, so at 30 s of game time elapsed is
    // already 130.
    const float elapsed = Platform::Time::time() - _lastInterstitialDisplayTime;
    Log::Info(Yellow("PassedTime: " + AdLogText::Seconds(elapsed) +
                     ", LevelAfterAd: " + std::to_string(data.PlayedLevelsAfterAd()) +
                     ", LevelInterval: " + std::to_string(_currentAdLayer->LevelInterval)));
    if (elapsed < static_cast<float>(_currentAdLayer->TimeInterval)) return;
    if (data.PlayedLevelsAfterAd() < _currentAdLayer->LevelInterval) return;
    Log::Info("Try Show Interstitial");
    InterstitialAdsManager* interstitial = _interstitialController.Get();
    // When nothing is shown, the count and the time stay as they are and the next passed level
    // tries again.
    if (!interstitial || !interstitial->Show()) return;
    data.SetPlayedLevelsAfterAd(0);
    _lastInterstitialDisplayTime = Platform::Time::time();
}

void AdController::OnApplicationFocus(bool focused) {
    Log::Info(std::string("Focus state changed: ") + AdLogText::Bool(focused) +
              ", Time: " + AdLogText::TimeOfDay());
}

// Pausing adds the stretch since the last resume; resuming starts a new one. Pausing 100 s after
// the start, returning at 160 and pausing again at 250 gives 100 + 90 = 190 s, without the 60 s
// away.
void AdController::OnApplicationPause(bool paused) {
    Log::Info(std::string("Pause state changed: ") + AdLogText::Bool(paused) +
              ", AdBlockState: " + AdLogText::Bool(_adBlock) + ", Time: " + AdLogText::TimeOfDay());
    // The run's own clock: the time of day may jump, the foreground time must not.
    const double now = Platform::Time::realtimeSinceStartup();
    if (paused) {
        _passedTime += std::max(0.0, now - _lastFocusDate);
        Log::Info("<color=orange>Play Time: " + AdLogText::Seconds(_passedTime) + "</color>");
        return;
    }
    // Set before the checks below, so the new stretch is timed whether or not an ad follows.
    _lastFocusDate = now;
    if (!_adSettings || _passedTime < _adSettings->AppOpenInterval || _adBlock) return;
    // The time goes back to zero only if the ad was really shown; otherwise the next return can
    // try again.
    if (AppOpenAdManager* appOpen = _appOpenController.Get())
        if (appOpen->Show()) _passedTime = 0.0;
}

void AdController::OnDestroy() {
    _units.Clear();
    _startUp.Clear();
}

void AdController::StopTimer(Platform::RoutineHandle& handle) {
    if (handle.IsValid()) StopRoutine(handle);
    // Blanked through the reference, so that the member no longer names a stopped routine.
    handle = {};
}

void AdController::OnAdStarted() {
    _adBlock = true;
    Log::Info(Yellow(std::string("AdBlock state: True, Time: ") + AdLogText::TimeOfDay()));
    // A new ad keeps the block up: an unblock still pending from the last one would end it on screen.
    StopTimer(_adBlockRoutine);
    StopTimer(_autoCompleteRoutine);
    // Stands in for a close that never arrives, as otherwise the block would stay up for good. A
    // real close stops this timer first.
    _autoCompleteRoutine = ComponentExtensions::DoAfterTime(this, kAutoCompleteSeconds, [this] {
        // Cleared first, because OnAdCompleted() stops whatever this handle names, which would be
        // the routine now running.
        _autoCompleteRoutine = {};
        OnAdCompleted();
    });
}

// Does not lower the block but starts the delay that does. A repeated close restarts the full 5 s.
void AdController::OnAdCompleted() {
    StopTimer(_adBlockRoutine);
    StopTimer(_autoCompleteRoutine);
    // The closing false puts this delay on game time; the auto-complete timer leaves that argument
    // out and runs on real time.
    _adBlockRoutine = ComponentExtensions::DoAfterTime(
        this, kAdBlockSeconds,
        [this] {
            _adBlockRoutine = {};
            _adBlock = false;
            Log::Info(Yellow(std::string("AdBlock state: False, Time: ") + AdLogText::TimeOfDay()));
        },
        false);
}

}  // namespace Korvanta::Ad
