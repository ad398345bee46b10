#include "app/Application.h"

#include <csignal>
#include <iostream>

#include "app/SceneAssembly.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/tween/TweenManager.h"

namespace App {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) { g_stopSignal = signal; }

}  // namespace

struct Application::Parts {
    std::filesystem::path dataDir;
    std::unique_ptr<Platform::IClock> clock;
    Platform::ManualClock* manualClock = nullptr;
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<SceneAssembly> scenes;
    Platform::ScopedConnection tweenPhase;
};

Application::Application(Options options) : _options(std::move(options)), _parts(std::make_unique<Parts>()) {}

Application::~Application() {
    // Scenes go before the engine; the store outlives both.
    if (_parts) {
        _parts->scenes.reset();
        _parts->tweenPhase.Disconnect();
        _parts->engine.reset();
    }
}

bool Application::ShouldStop(long framesRun) const {
    if (g_stopSignal != 0 || _parts->engine->IsQuitting()) return true;
    if (_options.frames && framesRun >= *_options.frames) return true;
    if (_options.seconds && Platform::Time::unscaledTimeAsDouble() >= *_options.seconds - 1e-9) return true;
    return false;
}

int Application::Run() {
    Parts& p = *_parts;
    try {
        p.dataDir = Platform::DataDirectory::Open(_options.dataDir.empty() ? std::nullopt
                                                                           : std::optional(_options.dataDir));
    } catch (const std::exception& e) {
        std::cerr << "numora: " << e.what() << "\n";
        return 1;
    }
    Platform::Log::SetFile((p.dataDir / "numora.log").string());
    Platform::PlayerPrefs::SetStore(Platform::SqlitePreferenceStore::OpenInDirectory(p.dataDir));

    if (_options.headless) {
        auto manual = std::make_unique<Platform::ManualClock>();
        p.manualClock = manual.get();
        p.clock = std::move(manual);
    } else {
        p.clock = std::make_unique<Platform::SystemClock>();
    }
    p.engine = std::make_unique<Platform::Engine>(p.clock.get());
    p.tweenPhase = p.engine->AddPhaseHook(Platform::FramePhase::Tweens, [] {
        Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
    });
    p.scenes = std::make_unique<SceneAssembly>(_options, p.dataDir);
    p.scenes->RegisterScenes();
    Platform::SceneManager::LoadScene(SceneAssembly::kFirstScene);

    g_stopSignal = 0;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    long frames = 0;
    while (!ShouldStop(frames)) {
        if (p.manualClock) p.manualClock->Advance(_options.fixedStep);
        p.engine->Tick();
        ++frames;
    }
    if (g_stopSignal != 0) Platform::Log::Info("Stopping on signal " + std::to_string(g_stopSignal));
    p.engine->NotifyQuit();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return p.scenes->ExitStatus();
}

}  // namespace App
