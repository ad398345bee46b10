#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class OpenPanelButton;
}

namespace App {

struct BuildContext;

// The app's own top bar over every screen: SettingsButton at its right end
// (the space screens leave free in their bars).
struct AppBar {
    Platform::Ref<Platform::GameObject> Root;                   // "TopBar"
    Platform::Ref<Game::Behaviours::OpenPanelButton> Settings;  // its _panel is the settings panel

    static AppBar Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
