#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Scene;
}

namespace Game::Behaviours {
class SplashBehaviour;
}

namespace App {

// The first scene: "SplashScreen" (the game's name and mark, in the look the
// player chose or the device's) over everything, and the splash that loads
// `mainScene` behind it and opens it after a minimum time.
struct SplashScene {
    static constexpr float kMinimumSeconds = 1.0f;

    Platform::Ref<Platform::GameObject> Root;  // "SplashScreen"
    Platform::Ref<Game::Behaviours::SplashBehaviour> Splash;

    static SplashScene Build(Platform::Scene& scene, const std::string& mainScene);
};

}  // namespace App
