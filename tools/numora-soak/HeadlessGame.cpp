/*
 * Builds a whole game inside the calling process, steps it a frame at a time and takes it apart
 * again. The constructor opens the data directory, then puts the log, the preference store and the
 * other services in place before it loads the first scene. Those services sit behind static
 * setters, so two instances alive at once would replace each other's. Tick moves the clock and
 * then the engine; the destructor tells the game to quit first and removes the store and the log
 * last.
 */
#include "numora-soak/HeadlessGame.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "app/SceneAssembly.h"
#include "app/UtcStart.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/device/DeviceInformation.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataDirectoryLock.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "record/AppData.h"

namespace Soak {

// The members go in reverse order of declaration once the destructor's body is done, so the lock,
// declared near the top, is let go after the body has taken the store away. The clock stands above
// the engine, which is given its address.
struct HeadlessGame::Parts {
    std::filesystem::path dataDir;
    std::unique_ptr<Platform::DataDirectoryLock> dataDirLock;  // released after the store closes
    double fixedStep = 1.0 / 60.0;
    Platform::ManualClock clock;
    std::unique_ptr<Platform::Engine> engine;
    Platform::ScopedConnection tweenPhase;
    Platform::ScopedConnection analyticsPump;
    std::unique_ptr<Platform::UiSystem> ui;
    std::unique_ptr<Platform::AudioSystem> audio;
    std::unique_ptr<Platform::Ads::TestAdNetwork> ads;
    std::unique_ptr<Platform::Ads::ScopedAdMediation> adsInstalled;
    std::unique_ptr<App::SceneAssembly> scenes;
};

HeadlessGame::HeadlessGame(const Options& options) : _parts(std::make_unique<Parts>()) {
    Parts& p = *_parts;
    p.fixedStep = options.fixedStep;
    p.dataDir = Platform::DataDirectory::Prepare(options.dataDir);
    p.dataDirLock = std::make_unique<Platform::DataDirectoryLock>(p.dataDir);
    Platform::Log::SetFile((p.dataDir / "numora.log").string());
    Platform::PlayerPrefs::SetStore(Platform::SqlitePreferenceStore::OpenInDirectory(p.dataDir));
    // The services the game sets up around its scenes, as it does them: left to
    // their defaults, analytics would keep every event of the run in memory.
    Platform::DeviceInformation::SetCurrent(std::make_shared<Platform::DeviceInformation>(p.dataDir));
    Platform::ConnectivityMonitor::SetCurrent(Platform::ConnectivityMonitor::ForThisMachine());

    p.engine = std::make_unique<Platform::Engine>(&p.clock);
    if (options.utcStart)
        Essentials::Controllers::AppData::SetUtcClock(App::UtcStart::ClockFrom(*options.utcStart, p.clock));
    p.tweenPhase = p.engine->AddPhaseHook(Platform::FramePhase::Tweens, [] {
        Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
    });
    // getenv gives null for an unset variable, and a std::string cannot be built from null, hence
    // the fallback below.
    const char* analyticsUrl = std::getenv(Platform::Analytics::AnalyticsServices::UrlVariable);
    Platform::Analytics::AnalyticsServices::Install(Platform::Analytics::AnalyticsServices::OnDisk(
        p.dataDir / "analytics", analyticsUrl ? analyticsUrl : ""));
    p.analyticsPump = p.engine->AddPhaseHook(
        Platform::FramePhase::FrameEnd, [] { Platform::Analytics::AnalyticsServices::Current().Pump(); });
    p.ui = std::make_unique<Platform::UiSystem>(*p.engine);
    p.audio = std::make_unique<Platform::AudioSystem>(Platform::AudioSystem::Options{.headless = true});
    std::string adsError;
    const auto testAds = Platform::Ads::TestAdsOptions::FromEnvironment(&adsError);
    // A bad setting ends the start here, before a scene is loaded, with the variable's name ahead
    // of the reason.
    if (!testAds)
        throw std::invalid_argument(std::string(Platform::Ads::TestAdsOptions::kVariable) + ": " + adsError);
    p.ads = std::make_unique<Platform::Ads::TestAdNetwork>(*testAds);
    // Takes a plain pointer to the network, so the destructor resets this before the network
    // itself.
    p.adsInstalled = std::make_unique<Platform::Ads::ScopedAdMediation>(p.ads.get());
    p.scenes = std::make_unique<App::SceneAssembly>(p.audio.get());
    p.scenes->RegisterScenes();
    Platform::SceneManager::LoadScene(App::SceneAssembly::kFirstScene);
}

HeadlessGame::~HeadlessGame() {
    Parts& p = *_parts;
    // Comes first, while the scenes, the store and the log are still there for what the game saves
    // as it quits.
    p.engine->NotifyQuit();
    Platform::Analytics::AnalyticsServices::Current().Settle(std::chrono::seconds(1));
    p.scenes.reset();
    p.adsInstalled.reset();
    p.ads.reset();
    // Both hooks are cut while the engine still stands, and the pump before analytics is set to
    // null, because its callback goes through Current().
    p.tweenPhase.Disconnect();
    p.analyticsPump.Disconnect();
    Platform::Analytics::AnalyticsServices::Install(nullptr);
    p.engine.reset();
    p.ui.reset();
    p.audio.reset();
    Platform::ConnectivityMonitor::SetCurrent(nullptr);
    Platform::DeviceInformation::SetCurrent(nullptr);
    // The flush needs the store still set, so it comes before the null.
    Platform::PlayerPrefs::Flush();
    Platform::PlayerPrefs::SetStore(nullptr);
    Platform::Log::SetFile("");
}

void HeadlessGame::Tick() {
    // The clock moves first so that the engine's frame sees the new time. At the default step, 60
    // calls make one game second.
    _parts->clock.Advance(_parts->fixedStep);
    _parts->engine->Tick();
}

Platform::Engine& HeadlessGame::Engine() const {
    return *_parts->engine;
}

Platform::UiSystem& HeadlessGame::Ui() const {
    return *_parts->ui;
}

const std::filesystem::path& HeadlessGame::DataDir() const {
    return _parts->dataDir;
}

double HeadlessGame::GameSeconds() const {
    return _parts->clock.Now();
}

}  // namespace Soak
