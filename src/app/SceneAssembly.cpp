/*
 * Hands the engine one builder per scene; each builder runs when its scene is loaded and stores
 * what it built, replacing the result of an earlier load. A subscription to the scene-loaded event
 * creates the player record with the main scene.
 */
#include "app/SceneAssembly.h"

#include "app/assembly/MainScene.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/engine/Scene.h"
#include "record/AppData.h"

namespace App {

SceneAssembly::SceneAssembly(Platform::AudioSystem* audio) : _audio(audio) {}

SceneAssembly::~SceneAssembly() = default;

void SceneAssembly::RegisterScenes() {
    // Both builders capture this, so the object must outlive any later scene load.
    Platform::SceneManager::RegisterScene(
        kFirstScene, [this](Platform::Scene& scene) { _splash = SplashScene::Build(scene, kMainScene); });
    Platform::SceneManager::RegisterScene(kMainScene, [this](Platform::Scene& scene) {
        _main = MainScene::Build(
            scene,
            {.Audio = _audio, .StarThresholds = Game::Behaviours::LevelSceneDefaults::StarThresholds()});
    });
    // The player record counts the run as soon as the scheduler is awake.
    _sceneLoaded =
        Platform::SceneManager::SceneLoaded().Subscribe([](Platform::Scene& scene, Platform::LoadSceneMode) {
            if (scene.Name() == kMainScene) Essentials::Controllers::AppData::Instance();
        });
}

}  // namespace App
