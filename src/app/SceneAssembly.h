#pragma once

#include <memory>

#include "platform/engine/Event.h"

namespace Platform {
class AudioSystem;
class GameObject;
class Scene;
}  // namespace Platform

namespace App {

struct SettingsPanel;

// The only code that knows the whole screen: builds the scenes, sets every
// component's scene fields and wires the references between them.
class SceneAssembly {
public:
    static constexpr const char* kFirstScene = "Main";

    // `audio` may be null: the game is then silent.
    explicit SceneAssembly(Platform::AudioSystem* audio);
    ~SceneAssembly();
    SceneAssembly(const SceneAssembly&) = delete;
    SceneAssembly& operator=(const SceneAssembly&) = delete;

    void RegisterScenes();

private:
    void BuildMain(Platform::Scene& scene);
    void BuildTopBar(Platform::GameObject& canvas);

    Platform::AudioSystem* _audio;
    std::unique_ptr<SettingsPanel> _settings;
    Platform::ScopedConnection _sceneLoaded;
    Platform::ScopedConnection _openSettings;
    Platform::ScopedConnection _back;
};

}  // namespace App
