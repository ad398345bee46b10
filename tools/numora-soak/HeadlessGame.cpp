#include "numora-soak/HeadlessGame.h"

#include "app/SceneAssembly.h"
#include "app/UtcStart.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "record/AppData.h"

namespace Soak {

struct HeadlessGame::Parts {
    std::filesystem::path dataDir;
    double fixedStep = 1.0 / 60.0;
    Platform::ManualClock clock;
    std::unique_ptr<Platform::Engine> engine;
    Platform::ScopedConnection tweenPhase;
    std::unique_ptr<Platform::UiSystem> ui;
    std::unique_ptr<Platform::AudioSystem> audio;
    std::unique_ptr<App::SceneAssembly> scenes;
};

HeadlessGame::HeadlessGame(const Options& options) : _parts(std::make_unique<Parts>()) {
    Parts& p = *_parts;
    p.fixedStep = options.fixedStep;
    p.dataDir = Platform::DataDirectory::Prepare(options.dataDir);
    Platform::Log::SetFile((p.dataDir / "numora.log").string());
    Platform::PlayerPrefs::SetStore(Platform::SqlitePreferenceStore::OpenInDirectory(p.dataDir));

    p.engine = std::make_unique<Platform::Engine>(&p.clock);
    if (options.utcStart)
        Essentials::Controllers::AppData::SetUtcClock(App::UtcStart::ClockFrom(*options.utcStart, p.clock));
    p.tweenPhase = p.engine->AddPhaseHook(Platform::FramePhase::Tweens, [] {
        Platform::TweenManager::Update(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime());
    });
    p.ui = std::make_unique<Platform::UiSystem>(*p.engine);
    p.audio = std::make_unique<Platform::AudioSystem>(Platform::AudioSystem::Options{.headless = true});
    p.scenes = std::make_unique<App::SceneAssembly>(p.audio.get());
    p.scenes->RegisterScenes();
    Platform::SceneManager::LoadScene(App::SceneAssembly::kFirstScene);
}

HeadlessGame::~HeadlessGame() {
    Parts& p = *_parts;
    p.engine->NotifyQuit();
    p.scenes.reset();
    p.tweenPhase.Disconnect();
    p.engine.reset();
    p.ui.reset();
    p.audio.reset();
    Platform::PlayerPrefs::Flush();
    Platform::PlayerPrefs::SetStore(nullptr);
    Platform::Log::SetFile("");
}

void HeadlessGame::Tick() {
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
