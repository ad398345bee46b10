#pragma once

#include <filesystem>

#include "app/CommandLine.h"
#include "platform/engine/Event.h"

namespace Platform {
class Scene;
}

namespace App {

// The only code that knows the whole screen: builds the scenes, sets every
// component's scene fields and wires the references between them.
class SceneAssembly {
public:
    static constexpr const char* kFirstScene = "Main";

    SceneAssembly(const Options& options, std::filesystem::path dataDir);

    void RegisterScenes();
    int ExitStatus() const { return _exitStatus; }

private:
    void BuildMain(Platform::Scene& scene);

    const Options& _options;
    std::filesystem::path _dataDir;
    int _exitStatus = 0;
    Platform::ScopedConnection _sceneLoaded;
};

}  // namespace App
