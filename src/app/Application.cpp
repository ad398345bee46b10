#include "app/Application.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

#include "app/FrameTimes.h"
#include "app/SceneAssembly.h"
#include "app/UtcStart.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthClips.h"
#include "platform/automation/PageHook.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/device/DeviceInformation.h"
#include "platform/device/PageSafeArea.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfigSdk.h"
#include "platform/remoteconfig/UrlFetcher.h"
#include "platform/render/Offscreen.h"
#include "platform/render/Window.h"
#include "platform/share/PageLevelLink.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataDirectoryLock.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SdlInput.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"
#include "play/SharedLevelEntry.h"
#include "record/AppData.h"
#include "remote/RemoteConfigController.h"

namespace App {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

// A frame at the display's rate; a paused run wakes only to see input, a script or a stop.
constexpr std::chrono::microseconds kFrameInterval{16667};
constexpr std::chrono::milliseconds kPausedFrameInterval{100};
// Once nothing has changed on screen for half a second, the game looks for
// work less often: input still wakes it at once, and a timer's change (a
// countdown's second) shows at most this late.
constexpr std::chrono::milliseconds kIdleFrameInterval{50};
constexpr int kFramesBeforeIdle = 30;
// Input after an idle frame is taken at once, but no sooner than this after the last frame,
// so a stream of pointer motion cannot spin the loop.
constexpr std::chrono::milliseconds kMinFrameInterval{4};

// Appends to the run log, keeping one older generation once it passes a megabyte.
void OpenLogFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > (1u << 20) && !ec)
        std::filesystem::rename(path, path.string() + ".1", ec);
    Platform::Log::SetFile(path.string());
}

// The command line's URL, else the environment's when it is one the game can fetch.
std::string RemoteConfigUrl(const Options& options) {
    using Platform::RemoteConfig::RemoteConfigSdk;
    if (!options.remoteConfigUrl.empty()) return options.remoteConfigUrl;
    const char* url = std::getenv(RemoteConfigSdk::UrlVariable);
    if (!url || !*url) return {};
    if (Platform::RemoteConfig::UrlFetcher::IsSupported(url)) return url;
    Platform::Log::Error(std::string("<color=orange>") + RemoteConfigSdk::UrlVariable +
                         " is not an http, https or file URL; no remote configuration this run</color>");
    return {};
}

}  // namespace

struct Application::Parts {
    std::filesystem::path dataDir;
    std::unique_ptr<Platform::DataDirectoryLock> dataDirLock;  // released after the store closes
    std::unique_ptr<Platform::IClock> clock;
    Platform::ManualClock* manualClock = nullptr;
    double runStart = 0.0;  // the clock's reading when the engine started
    int undrawnFrames = 0;  // frames in a row that changed nothing on screen
    std::unique_ptr<Platform::Engine> engine;
    Platform::ScopedConnection canvasPhase;
    Platform::ScopedConnection tweenPhase;
    Platform::ScopedConnection analyticsPump;
    Platform::ScopedConnection remoteConfigPump;
    std::unique_ptr<Platform::UiSystem> ui;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::Offscreen> offscreen;
    std::unique_ptr<Platform::SdlInputSource> sdlInput;
    std::unique_ptr<Platform::ScriptRunner> script;
    std::unique_ptr<Platform::AudioSystem> audio;
    std::unique_ptr<SceneAssembly> scenes;
    // The desktop's ad SDK, the local test network; installed for the run.
    std::unique_ptr<Platform::Ads::TestAdNetwork> ads;
    std::unique_ptr<Platform::Ads::ScopedAdMediation> adsInstalled;
};

Application::Application(Options options) : _options(std::move(options)), _parts(std::make_unique<Parts>()) {}

Application::~Application() {
    // Scenes and the UI go before the engine; the store outlives them all.
    if (!_parts) return;
    if (_parts->ui) {
        if (_parts->script) _parts->ui->RemoveSource(_parts->script.get());
        if (_parts->sdlInput) _parts->ui->RemoveSource(_parts->sdlInput.get());
    }
    _parts->script.reset();
    _parts->scenes.reset();
    _parts->canvasPhase.Disconnect();
    _parts->tweenPhase.Disconnect();
    // The analytics queues stop; what they keep stays on disk for the next run.
    _parts->analyticsPump.Disconnect();
    Platform::Analytics::AnalyticsServices::Install(nullptr);
    // A fetch under way is cancelled; a cache write under way finishes.
    _parts->remoteConfigPump.Disconnect();
    Platform::RemoteConfig::RemoteConfigSdk::Install(nullptr);
    _parts->engine.reset();
    _parts->ui.reset();
    _parts->sdlInput.reset();
    _parts->window.reset();
    _parts->offscreen.reset();
    _parts->audio.reset();
    // The device services go with the run (the network check's thread ends here).
    Platform::ConnectivityMonitor::SetCurrent(nullptr);
    Platform::DeviceInformation::SetCurrent(nullptr);
    // The last writes (made as the scenes went) get their last chance while
    // the log still runs; the file store closes here, not at process exit.
    if (!_parts->dataDir.empty()) {
        Platform::PlayerPrefs::Flush();
        Platform::PlayerPrefs::SetStore(nullptr);
    }
}

bool Application::ShouldStop(long framesRun) const {
    if (g_stopSignal != 0 || _parts->engine->IsQuitting()) return true;
    if (_options.frames && framesRun >= *_options.frames) return true;
    // The clock's time, not the game's: it goes on while the game is paused.
    if (_options.seconds && _parts->clock->Now() - _parts->runStart >= *_options.seconds - 1e-9) return true;
    return false;
}

bool Application::OpenDisplay() {
    Parts& p = *_parts;
    if (_options.headless) {
        // Headless frames are drawn only when a screenshot asks for one, at the
        // window's size, so pictures match those of a windowed run.
        p.offscreen = std::make_unique<Platform::Offscreen>(
            Platform::Vector2Int{_options.windowWidth, _options.windowHeight}, Platform::DesignSize,
            Platform::CanvasScaling::Expand);
        return true;
    }
    Platform::WindowOptions windowOptions;
    windowOptions.size = {_options.windowWidth, _options.windowHeight};
    windowOptions.vsync = _options.vsync;
    p.window = Platform::Window::Create(windowOptions);
    if (!p.window) {
        std::cerr << "numora: no window could be opened (no display server?); try --headless\n";
        return false;
    }
    p.ui->SetDisplay(p.window.get());
    Platform::Window* window = p.window.get();
    Platform::SdlInputTranslator translator(
        [window](Platform::Vector2 point) { return window->WindowToDesign(point); },
        [window] {
            Platform::Vector2Int size = window->Size();
            return Platform::Vector2(static_cast<float>(size.x), static_cast<float>(size.y));
        });
    p.sdlInput = std::make_unique<Platform::SdlInputSource>(
        std::move(translator), [this](const SDL_Event& e) { OnSystemEvent(&e); });
    p.ui->AddSource(p.sdlInput.get());
    return true;
}

void Application::OnSystemEvent(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    Platform::Engine& engine = *_parts->engine;
    if (e.type == SDL_QUIT) {
        engine.Quit();
    } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
        _parts->ui->RequestRedraw();
    } else if (e.type == SDL_WINDOWEVENT) {
        // Shown, exposed, resized, restored ...: what is on screen may be gone or stale.
        _parts->ui->RequestRedraw();
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.NotifyFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                engine.NotifyPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                engine.NotifyPause(false);
                break;
            default:
                break;
        }
    }
}

void Application::FollowWindow() {
    Parts& p = *_parts;
    Platform::Vector2Int points{_options.windowWidth, _options.windowHeight};
    if (p.window) points = p.window->Size();
    // A browser's page reports the notches and corners it has.
    if (const std::optional<Platform::SafeAreaInsets> page = Platform::PageSafeAreaInsets())
        Platform::SetSafeAreaInsetsOverride(page);
    Platform::CanvasScaler::FollowWindow({static_cast<float>(points.x), static_cast<float>(points.y)});
}

bool Application::Resize(int width, int height) {
    Parts& p = *_parts;
    if (p.window) {
        SDL_SetWindowSize(p.window->Handle(), width, height);
        return true;
    }
    _options.windowWidth = width;
    _options.windowHeight = height;
    p.offscreen->Resize({width, height});
    return true;
}

bool Application::Screenshot(const std::string& path) {
    Parts& p = *_parts;
    if (p.window) {
        // Up to date, and drawn at all even before the first render phase.
        p.ui->Render();
        return p.window->Screenshot(path);
    }
    // Draw the current state once, then save it.
    p.offscreen->BeginFrame(p.ui->ClearColor());
    Platform::CanvasPainter painter(p.offscreen->Canvas());
    p.ui->Draw(painter);
    p.offscreen->EndFrame();
    return p.offscreen->Screenshot(path);
}

void Application::InstallStopHandlers() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // A launcher may have started us with them blocked; a stop it already sent arrives now.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
}

void Application::WaitForNextFrame(std::chrono::steady_clock::time_point frameStart, bool drew) {
    using Clock = std::chrono::steady_clock;
    Parts& p = *_parts;
    p.undrawnFrames = drew ? 0 : p.undrawnFrames + 1;
    const Clock::duration interval = p.engine->IsPaused() ? Clock::duration(kPausedFrameInterval)
                                     : p.undrawnFrames >= kFramesBeforeIdle
                                         ? Clock::duration(kIdleFrameInterval)
                                         : Clock::duration(kFrameInterval);
    const Clock::time_point due = frameStart + interval;
    if (drew) {
        // While something moves, frames come at the display's rate (with vsync, presenting
        // already waited for most of it).
        std::this_thread::sleep_until(due);
        return;
    }
    // Nothing changed on screen: sleep until input arrives (taken at once) or the frame is due.
    const auto wait = std::chrono::floor<std::chrono::milliseconds>(due - Clock::now());
    if (wait.count() > 0 && g_stopSignal == 0 &&
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count())) == 1) {
        std::this_thread::sleep_until(frameStart + kMinFrameInterval);
        return;
    }
    std::this_thread::sleep_until(due);
}

int Application::Run() {
    Parts& p = *_parts;
    std::optional<std::chrono::sys_seconds> utcStart;
    if (const char* now = std::getenv(UtcStart::kVariable)) {
        utcStart = UtcStart::Parse(now);
        if (!utcStart) {
            std::cerr << "numora: " << UtcStart::kVariable
                      << " must be an ISO-8601 UTC time such as 2026-12-25T09:00:00Z, not '"
                      << Platform::QuoteScriptText(now) << "'\n";
            return 2;
        }
    }
    std::string adsError;
    const auto testAds = Platform::Ads::TestAdsOptions::FromEnvironment(&adsError);
    if (!testAds) {
        std::cerr << "numora: " << Platform::Ads::TestAdsOptions::kVariable << ": "
                  << Platform::QuoteScriptText(adsError) << " (for example fill=1,latency=0.3,fail=0)\n";
        return 2;
    }
    try {
        p.dataDir = Platform::DataDirectory::Open(_options.dataDir.empty() ? std::nullopt
                                                                           : std::optional(_options.dataDir));
        p.dataDirLock = std::make_unique<Platform::DataDirectoryLock>(p.dataDir);
        OpenLogFile(p.dataDir / "numora.log");
        // A busy or unwritable store is an error to report; a damaged one was already replaced.
        Platform::PlayerPrefs::SetStore(Platform::SqlitePreferenceStore::OpenInDirectory(p.dataDir));
        // The device id lives in the data directory; the network is asked off the frame from now on.
        Platform::DeviceInformation::SetCurrent(std::make_shared<Platform::DeviceInformation>(p.dataDir));
        Platform::ConnectivityMonitor::SetCurrent(Platform::ConnectivityMonitor::ForThisMachine());
    } catch (const std::exception& e) {
        std::cerr << "numora: " << e.what() << "\n";
        if (!_options.headless && dynamic_cast<const Platform::DataDirectoryInUse*>(&e))
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Numora", e.what(), nullptr);
        return 1;
    }

    if (_options.headless) {
        auto manual = std::make_unique<Platform::ManualClock>();
        p.manualClock = manual.get();
        p.clock = std::move(manual);
    } else {
        p.clock = std::make_unique<Platform::SystemClock>();
    }
    p.engine = std::make_unique<Platform::Engine>(p.clock.get());
    p.runStart = p.clock->Now();
    if (utcStart) Essentials::Controllers::AppData::SetUtcClock(UtcStart::ClockFrom(*utcStart, *p.clock));
    p.tweenPhase = p.engine->AddPhaseHook(Platform::FramePhase::Tweens, [] {
        Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
    });
    const char* analyticsUrl = std::getenv(Platform::Analytics::AnalyticsServices::UrlVariable);
    Platform::Analytics::AnalyticsServices::Install(Platform::Analytics::AnalyticsServices::OnDisk(
        p.dataDir / "analytics", analyticsUrl ? analyticsUrl : ""));
    p.analyticsPump = p.engine->AddPhaseHook(
        Platform::FramePhase::FrameEnd, [] { Platform::Analytics::AnalyticsServices::Current().Pump(); });
    Platform::RemoteConfig::RemoteConfigSdk::Install(
        Platform::RemoteConfig::RemoteConfigSdk::ForDataDirectory(p.dataDir, RemoteConfigUrl(_options)));
    // Headless frames run ahead of the wall clock, but the services the
    // start-up decision waits for answer in real time: until it is made,
    // each frame lasts as long as the engine's clock says, so the time limit
    // means what it means in a window.
    const auto step = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(_options.headless ? _options.fixedStep : 0.0));
    p.remoteConfigPump = p.engine->AddPhaseHook(Platform::FramePhase::FrameEnd, [step] {
        if (step.count() > 0 && Korvanta::RemoteConfigController::IsDeciding())
            std::this_thread::sleep_for(step);
        Platform::RemoteConfig::RemoteConfigSdk::Current()->Pump();
    });
    // Before the UI's input: pointers of this frame land on this frame's layout.
    p.canvasPhase = p.engine->AddPhaseHook(Platform::FramePhase::Input, [this] { FollowWindow(); });
    p.ui = std::make_unique<Platform::UiSystem>(*p.engine);
    if (!OpenDisplay()) return 1;
    FollowWindow();
    if (p.window)
        Platform::PageHook::Attach(*p.ui, *p.engine, [window = p.window.get()](Platform::Vector2 point) {
            return window->DesignToWindow(point);
        });

    if (!_options.scriptPath.empty()) {
        std::string error;
        p.script =
            Platform::ScriptRunner::FromFile(_options.scriptPath, *p.ui, *p.engine, error,
                                             [this](const std::string& path) { return Screenshot(path); });
        if (!p.script) {
            std::cerr << "numora: " << error << "\n";
            return 2;
        }
        p.script->SetResizer([this](int width, int height) { return Resize(width, height); });
        p.ui->AddSource(p.script.get());
    }

    p.audio = std::make_unique<Platform::AudioSystem>(
        Platform::AudioSystem::Options{.headless = _options.headless});
    if (!_options.headless) Platform::SynthClips::Preload();
    p.ads = std::make_unique<Platform::Ads::TestAdNetwork>(*testAds);
    p.adsInstalled = std::make_unique<Platform::Ads::ScopedAdMediation>(p.ads.get());
    p.scenes = std::make_unique<SceneAssembly>(p.audio.get());
    p.scenes->RegisterScenes();
    // A level from --level, already known to be valid, is the first the level controller places.
    if (!_options.levelCode.empty()) Game::Controllers::SharedLevelEntry::Open(_options.levelCode);
    Platform::PageLevelLink::Watch(
        [](const std::string& code) { Game::Controllers::SharedLevelEntry::Open(code); });
    Platform::SceneManager::LoadScene(SceneAssembly::kFirstScene);

    FrameTimes frameTimes;
    long frames = 0;
    Platform::FrameLoop::Run(
        [&]() -> std::optional<bool> {
            if (ShouldStop(frames)) return std::nullopt;
            if (p.manualClock) p.manualClock->Advance(_options.fixedStep);
            const auto started = std::chrono::steady_clock::now();
            const long drawnBefore = p.ui->DrawnFrames();
            p.engine->Tick();
            const bool drew = p.ui->DrawnFrames() != drawnBefore;
            // In a window the figures are those of the frames drawn; headless, of every frame.
            if (_options.frameStats && (drew || !p.window))
                frameTimes.Add(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                        .count());
            ++frames;
            return drew;
        },
        [&](Platform::FrameLoop::TimePoint started, bool drew) {
            if (p.window) WaitForNextFrame(started, drew);
        });
    if (g_stopSignal != 0) Platform::Log::Info("Stopping on signal " + std::to_string(g_stopSignal));
    p.engine->NotifyQuit();
    Platform::Analytics::AnalyticsServices::Current().Settle(std::chrono::seconds(1));
    if (_options.frameStats) {
        Platform::Log::Info(frameTimes.Summary());
        if (p.window)
            Platform::Log::Info("Frames drawn: " + std::to_string(p.ui->DrawnFrames()) + " of " +
                                std::to_string(frames));
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (p.script && p.script->Failed()) return p.script->ExitCode();  // the runner logged the error
    return 0;
}

}  // namespace App
