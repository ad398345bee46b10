#include "app/SceneAssembly.h"

#include "app/assembly/Paint.h"
#include "app/assembly/PlayingScreen.h"
#include "app/assembly/SettingsPanel.h"
#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Icon.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/LevelController.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeController.h"
#include "progress/stars/StarController.h"
#include "record/AppData.h"
#include "screens/GameController.h"
#include "screens/PopupQueueController.h"
#include "services/audio/SoundController.h"
#include "services/haptics/VibrationController.h"

namespace App {
namespace {

using Game::Presentation::PaletteToken;
using Platform::GameObject;

constexpr float kTopBarHeight = 160.0f;

}  // namespace

SceneAssembly::SceneAssembly(Platform::AudioSystem* audio) : _audio(audio) {}

SceneAssembly::~SceneAssembly() = default;

void SceneAssembly::RegisterScenes() {
    Platform::SceneManager::RegisterScene("Main", [this](Platform::Scene& scene) { BuildMain(scene); });
    // The player record counts the run as soon as the scheduler is awake.
    _sceneLoaded =
        Platform::SceneManager::SceneLoaded().Subscribe([](Platform::Scene& scene, Platform::LoadSceneMode) {
            if (scene.Name() == "Main") Essentials::Controllers::AppData::Instance();
        });
}

void SceneAssembly::BuildMain(Platform::Scene& scene) {
    // App-wide controllers first: the scheduler must be awake before the
    // player record starts its save loop.
    GameObject* controllers = scene.CreateObject("Controllers");
    controllers->AddComponent<Essentials::PoolSystem::PoolController>();
    controllers->AddComponent<Essentials::Controllers::CoroutineController>();
    controllers->AddComponent<Game::Controllers::GameController>();
    controllers->AddComponent<Game::Controllers::PopupQueueController>();
    controllers->AddComponent<Game::Controllers::ThemeController>();
    controllers->AddComponent<Game::Controllers::SoundController>()->SetAudio(_audio);
    controllers->AddComponent<Game::Controllers::VibrationController>();

    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Platform::UiRoot>();
    Platform::UiLayout::Stretch(canvas->transform());
    Paint(*canvas->AddComponent<Platform::Image>(Platform::Sprite::Rectangle()), PaletteToken::Background);
    GameObject* popups = scene.CreateObject("PopupLayer");
    popups->AddComponent<Platform::UiRoot>()->SetSortOrder(10);
    Platform::UiLayout::Stretch(popups->transform());
    const PlayingScreen playing = PlayingScreen::Build(*canvas, *popups, _audio);
    if (auto* ui = Platform::UiSystem::Current()) playing.Screen.Controller->_display = ui->GetDisplay();
    BuildTopBar(*canvas);
    // After the screen: the star records wait for the level controller's start-up.
    scene.CreateObject("Stars")->AddComponent<Game::Behaviours::StarController>();

    _settings = std::make_unique<SettingsPanel>(SettingsPanel::Build(*popups));

    if (auto* ui = Platform::UiSystem::Current()) {
        // Escape closes the top panel that has a harmless way out: the settings, or the
        // streak warning's "keep playing". Result popups wait for the player's choice.
        _back = ui->BackPressed.Subscribe([this] {
            if (_settings && _settings->IsOpen()) {
                _settings->Close();
            } else if (GameObject* stay = GameObject::Find("StreakBreakCloseButton")) {
                if (auto* button = stay->GetComponent<Platform::Button>()) button->Press();
            }
        });
    }
}

void SceneAssembly::BuildTopBar(GameObject& canvas) {
    GameObject* bar = GameObject::Create("TopBar", &canvas);
    Platform::UiLayout::TopBand(bar->transform(), 0, kTopBarHeight);
    GameObject* settings = GameObject::Create("SettingsButton", bar);
    Platform::UiLayout::Place(settings->transform(), {1, 0.5f}, {-100, 0}, {112, 112});
    auto* icon = settings->AddComponent<Platform::Image>(Platform::Sprite::FromIcon(Platform::IconId::Gear));
    Paint(*icon, PaletteToken::Ink);
    auto* button = settings->AddComponent<Platform::Button>();
    button->SetTargetGraphic(icon);
    _openSettings = button->onClick.Subscribe([this] {
        if (_settings) _settings->Open();
    });
}

}  // namespace App
