#pragma once

#include <initializer_list>

namespace Platform {
class GameObject;
class Graphic;
}  // namespace Platform

namespace Game::Behaviours {
class ResultPopupFrameModeSwitchBehaviour;
}

namespace App {

// A result card in the colours of the board it ends: when it opens, the
// listed graphics (painted through the kit: a primary button's face, an
// accent icon) take the accent of the mode being played, in either look.
Game::Behaviours::ResultPopupFrameModeSwitchBehaviour* ModeAccents(
    Platform::GameObject& card, std::initializer_list<Platform::Graphic*> painted);

}  // namespace App
