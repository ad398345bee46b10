#pragma once

#include "app/assembly/BuildContext.h"
#include "app/assembly/MainSceneWiring.h"

namespace Platform {
class Scene;
}

namespace App {

// The main scene: the app-wide controllers, the screen canvas with the level
// screen and the app bar, the menu layer over it with the main menu and the
// first-run intro, the popup layer above both with every popup and the
// settings, then the wiring step. Nothing wakes until the scene activates.
struct MainScene {
    static MainSceneReceipts Build(Platform::Scene& scene, const BuildContext& context);
};

}  // namespace App
