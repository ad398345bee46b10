/*
 * Shows the panel on a click; an absent panel is ignored.
 */
#include "play/MovesButtonBehaviour.h"

namespace Game::Behaviours {

void MovesButtonBehaviour::OnClick() {
    if (Platform::GameObject* panel = _movesElement.Get()) panel->SetActive(true);
}

}  // namespace Game::Behaviours
