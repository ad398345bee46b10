#include "app/SceneAssembly.h"

#include "app/assembly/Layout.h"
#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiRoot.h"
#include "progress/AppData.h"
#include "screens/GameController.h"
#include "screens/PopupQueueController.h"

namespace App {

SceneAssembly::SceneAssembly(const Options& options, std::filesystem::path dataDir)
    : _options(options), _dataDir(std::move(dataDir)) {}

void SceneAssembly::RegisterScenes() {
    Platform::SceneManager::RegisterScene("Main", [this](Platform::Scene& scene) { BuildMain(scene); });
    // The player record counts the run as soon as the scheduler is awake.
    _sceneLoaded = Platform::SceneManager::SceneLoaded().Subscribe([](Platform::Scene& scene, Platform::LoadSceneMode) {
        if (scene.Name() == "Main") Essentials::Controllers::AppData::Instance();
    });
}

void SceneAssembly::BuildMain(Platform::Scene& scene) {
    // App-wide controllers first: the scheduler must be awake before the
    // player record starts its save loop.
    Platform::GameObject* controllers = scene.CreateObject("Controllers");
    controllers->AddComponent<Essentials::PoolSystem::PoolController>();
    controllers->AddComponent<Essentials::Controllers::CoroutineController>();
    controllers->AddComponent<Game::Controllers::GameController>();
    controllers->AddComponent<Game::Controllers::PopupQueueController>();

    Platform::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Platform::UiRoot>();
    Layout::Stretch(canvas);
}

}  // namespace App
