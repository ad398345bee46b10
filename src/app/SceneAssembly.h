#pragma once

#include <optional>

#include "app/assembly/MainSceneWiring.h"
#include "platform/engine/Event.h"

namespace Platform {
class AudioSystem;
}

namespace App {

// Registers the game's scenes with the engine; the main scene's assembly
// builds and wires every screen when the scene loads.
class SceneAssembly {
public:
    static constexpr const char* kFirstScene = "Main";

    // `audio` may be null: the game is then silent.
    explicit SceneAssembly(Platform::AudioSystem* audio);
    ~SceneAssembly();
    SceneAssembly(const SceneAssembly&) = delete;
    SceneAssembly& operator=(const SceneAssembly&) = delete;

    void RegisterScenes();

    // The receipts of the main scene last built (weak handles), or null before.
    const MainSceneReceipts* Main() const { return _main ? &*_main : nullptr; }

private:
    Platform::AudioSystem* _audio;
    std::optional<MainSceneReceipts> _main;
    Platform::ScopedConnection _sceneLoaded;
};

}  // namespace App
