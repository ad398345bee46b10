#include "app/SceneAssembly.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace App {

SceneAssembly::SceneAssembly(const Options& options, std::filesystem::path dataDir)
    : _options(options), _dataDir(std::move(dataDir)) {}

void SceneAssembly::RegisterScenes() {
    Platform::SceneManager::RegisterScene("Main", [this](Platform::Scene& scene) { BuildMain(scene); });
}

void SceneAssembly::BuildMain(Platform::Scene& scene) { scene.CreateObject("App"); }

}  // namespace App
