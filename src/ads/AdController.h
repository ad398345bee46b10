#pragma once

#include <optional>
#include <string>

#include "ads/ConsentUserBase.h"
#include "config/AdSettings.h"
#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Korvanta::Ad {

class AppOpenAdManager;
class BannerAdManager;
class InterstitialAdsManager;
class RewardedVideoManager;

// Decides when the ads the player did not ask for are shown: an
// interstitial after enough completed levels and game time, and an app-open
// ad on coming back after enough time in the foreground. Its rules are the
// configured ad settings, fixed for the run when it starts (after consent);
// the pacing layer in force is the last one whose starting day the player
// has reached. While a full-screen ad plays, and for 5 s of game time after,
// the ad block keeps the return from it from counting as a return to the game.
class AdController : public Essentials::Utilities::SingletonBehaviour<AdController, ConsentUserBase> {
public:
    static constexpr float kAutoCompleteSeconds = 45.0f;  // real time: an ad whose close never comes
    static constexpr float kAdBlockSeconds = 5.0f;        // game time after a close
    static constexpr float kNoInterstitialYet = -100.0f;

    // ---- set in the scene ----
    Platform::Ref<AppOpenAdManager> _appOpenController;
    Platform::Ref<RewardedVideoManager> _rewardedVideoAdController;
    Platform::Ref<BannerAdManager> _bannerController;
    Platform::Ref<InterstitialAdsManager> _interstitialController;
    // ----

    void Run(bool hasUserConsent) override;
    // Loads the settings, picks the layer, starts the ad units; once a run.
    void Initialize();
    // A level was passed (after the next one is loaded): counts it and may show an interstitial.
    void LevelCompleted();
    // Takes the escaping out of a settings text sent as an escaped JSON string.
    static std::string Destringify(std::string text);

    const std::optional<Game::Models::AdSettings>& Settings() const { return _adSettings; }
    const std::optional<Game::Models::AdLayer>& CurrentLayer() const { return _currentAdLayer; }
    bool AdBlock() const { return _adBlock; }
    // Foreground seconds since the last app-open ad on a return (or the start).
    double PassedTime() const { return _passedTime; }

protected:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static Game::Models::AdSettings Read(const char* key, const char* builtIn, const char* label);
    void SelectLayer(int age);
    void InitializeUnits(bool appOpenFirst);
    void OnAdStarted();
    void OnAdCompleted();
    void StopTimer(Platform::RoutineHandle& handle);

    std::optional<Game::Models::AdSettings> _adSettings;
    std::optional<Game::Models::AdLayer> _currentAdLayer;
    double _passedTime = 0.0;
    double _lastFocusDate = 0.0;  // the run's real clock, seconds
    bool _adBlock = false;
    Platform::RoutineHandle _autoCompleteRoutine;
    Platform::RoutineHandle _adBlockRoutine;
    float _lastInterstitialDisplayTime = kNoInterstitialYet;
    Platform::ConnectionSet _units;    // the full-screen units' show and close, until destroyed
    Platform::ConnectionSet _startUp;  // the start-up app-open's first answer
};

}  // namespace Korvanta::Ad
