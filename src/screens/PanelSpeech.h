#pragma once

#include <string>

namespace Platform {
class GameObject;
}

namespace Game::Behaviours {

// What a screen reader says when a panel opens: its title and the buttons
// that can be pressed, as "Level complete. Buttons: Next, Share."
std::string PanelSpeech(const Platform::GameObject& panel);

}  // namespace Game::Behaviours
