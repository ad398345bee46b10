/*
 * Activates the referenced panel object on a click; without one the click does nothing.
 */
#include "screens/OpenPanelButton.h"

namespace Game::Behaviours {

void OpenPanelButton::OnClick() {
    if (Platform::GameObject* panel = _panel.Get()) panel->SetActive(true);
}

}  // namespace Game::Behaviours
