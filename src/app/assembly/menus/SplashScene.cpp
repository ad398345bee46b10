/*
 * Builds the first screen of the game: a theme controller, a full-screen layer with the mark, name
 * and tagline, and the behaviour that runs the splash. The parts are made in that order, and the
 * behaviour comes last because it needs both the screen and the theme object. It receives the main
 * scene by name, with the minimum time to stay up.
 */
#include "app/assembly/menus/SplashScene.h"

#include <string>

#include "app/assembly/kit/ScreenKit.h"
#include "menus/SplashBehaviour.h"
#include "platform/engine/Scene.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/ThemeController.h"

namespace App {

namespace {

using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

// Over every layer of the main scene while both are up.
constexpr int kSortOrder = 100;
constexpr float kMarkSize = 300.0f;
// The texts hang from these two: the mark spans 640 to 940, so the title starts at 1010 and the
// tagline at 1180.
constexpr float kMarkTop = 640.0f;

// Four operators on a tile, each in one of the game's colours.
void Mark(GameObject& screen) {
    GameObject* mark = Kit::Row(screen, "Mark", kMarkTop, {kMarkSize, kMarkSize});
    Kit::Surface(*mark, PaletteToken::Surface, kMarkSize / 5.0f);
    struct Quarter {
        IconId icon;
        PaletteToken ink;
        Platform::Vector2 at;
    };
    // Quarter centres lie 75 from the tile's centre, and y grows downwards: {-q, q} is bottom
    // left. A 96 icon then reaches 123 of the 150 to the edge and leaves 54 between neighbours.
    const float q = kMarkSize / 4.0f;
    const Quarter quarters[] = {{IconId::Plus, PaletteToken::AccentClassic, {-q, -q}},
                                {IconId::Minus, PaletteToken::AccentMoves, {q, -q}},
                                {IconId::Multiply, PaletteToken::AccentCountdown, {-q, q}},
                                {IconId::Divide, PaletteToken::Gold, {q, q}}};
    for (const Quarter& quarter : quarters)
        Kit::Icon(*mark, std::string(Platform::IconName(quarter.icon)), quarter.icon, {0.5f, 0.5f},
                  quarter.at, 96.0f, quarter.ink);
}

}  // namespace

SplashScene SplashScene::Build(Platform::Scene& scene, const std::string& mainScene) {
    // The splash's own theme controller gives way to the main scene's before that one wakes.
    GameObject* theme = scene.CreateObject("SplashTheme");
    theme->AddComponent<Game::Controllers::ThemeController>();

    GameObject* layer = scene.CreateObject("SplashLayer");
    layer->AddComponent<Platform::UiRoot>()->SetSortOrder(kSortOrder);
    Platform::UiLayout::Stretch(layer->transform());
    GameObject* screen = Kit::Filled(*layer, "SplashScreen");
    // The input blocker is also the painted background, so removing it would take the backdrop
    // away too.
    Kit::Paint(*screen->AddComponent<Platform::InputBlocker>(), PaletteToken::Background);
    Mark(*screen);
    Kit::TextRow(*screen, "Title", kMarkTop + kMarkSize + 70.0f, 160.0f, "Numora", Kit::Strong(130.0f));
    Kit::TextRow(*screen, "Tagline", kMarkTop + kMarkSize + 240.0f, 80.0f, "Reach the target",
                 {.size = 50.0f, .ink = PaletteToken::Muted});

    auto* splash = scene.CreateObject("Splash")->AddComponent<Game::Behaviours::SplashBehaviour>();
    splash->_splashDuration = kMinimumSeconds;
    splash->_splash = screen;
    splash->_mainScene = mainScene;
    splash->_givesWay.emplace_back(theme);

    SplashScene built;
    built.Root = screen;
    built.Splash = splash;
    return built;
}

}  // namespace App
