#pragma once

#include <optional>

#include "app/assembly/MainSceneWiring.h"
#include "app/assembly/menus/SplashScene.h"
#include "platform/engine/Event.h"

namespace Platform {
class AudioSystem;
}

namespace App {

// Registers the game's scenes with the engine: the splash, which the game
// starts on and which loads the main scene behind it, and the main scene,
// whose assembly builds and wires every screen when the scene loads.
class SceneAssembly {
public:
    static constexpr const char* kFirstScene = "Splash";
    static constexpr const char* kMainScene = "Main";

    // `audio` may be null: the game is then silent.
    explicit SceneAssembly(Platform::AudioSystem* audio);
    ~SceneAssembly();
    SceneAssembly(const SceneAssembly&) = delete;
    SceneAssembly& operator=(const SceneAssembly&) = delete;

    void RegisterScenes();

    // The receipts of the scenes last built (weak handles), or null before.
    const SplashScene* Splash() const { return _splash ? &*_splash : nullptr; }
    const MainSceneReceipts* Main() const { return _main ? &*_main : nullptr; }

private:
    Platform::AudioSystem* _audio;
    std::optional<SplashScene> _splash;
    std::optional<MainSceneReceipts> _main;
    Platform::ScopedConnection _sceneLoaded;
};

}  // namespace App
