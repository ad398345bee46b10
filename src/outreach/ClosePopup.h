#pragma once

namespace Platform {
class GameObject;
}

namespace Game::Behaviours {

class ActivationAnimationBehaviour;

// Shrinks a popup's card away, then deactivates the popup (the card shown
// again inside it, so the next opening pops it in); at once when there is
// no animation or it cannot play.
void ClosePopup(Platform::GameObject& popup, ActivationAnimationBehaviour* cardAnimation);

}  // namespace Game::Behaviours
