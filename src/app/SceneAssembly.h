#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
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

    SceneAssembly(const Options& options, std::filesystem::path dataDir, Platform::AudioSystem* audio);
    ~SceneAssembly();
    SceneAssembly(const SceneAssembly&) = delete;
    SceneAssembly& operator=(const SceneAssembly&) = delete;

    void RegisterScenes();
    int ExitStatus() const { return _exitStatus; }

private:
    void BuildMain(Platform::Scene& scene);
    void BuildTopBar(Platform::GameObject& canvas);

    const Options& _options;
    std::filesystem::path _dataDir;
    Platform::AudioSystem* _audio;
    int _exitStatus = 0;
    std::unique_ptr<SettingsPanel> _settings;
    Platform::ScopedConnection _sceneLoaded;
    Platform::ScopedConnection _openSettings;
    Platform::ScopedConnection _back;
};

}  // namespace App
