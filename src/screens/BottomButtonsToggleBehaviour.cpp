/*
 * Listens to the panels' static open and close events while enabled, drops ids that are not in the
 * scene's list, and switches the buttons' entities off or on for the rest.
 */
#include "screens/BottomButtonsToggleBehaviour.h"

#include <algorithm>

#include "screens/PanelBehaviour.h"

namespace Game::Behaviours {

void BottomButtonsToggleBehaviour::OnEnable() {
    _live += PanelBehaviour::Opened.Subscribe(this, &BottomButtonsToggleBehaviour::OnPanelOpened);
    _live += PanelBehaviour::Closed.Subscribe(this, &BottomButtonsToggleBehaviour::OnPanelClosed);
}

void BottomButtonsToggleBehaviour::OnDisable() {
    _live.Clear();
}

bool BottomButtonsToggleBehaviour::Watches(const std::string& id) const {
    return std::find(_panels.begin(), _panels.end(), id) != _panels.end();
}

void BottomButtonsToggleBehaviour::OnPanelOpened(const std::string& id) {
    if (Watches(id)) SetButtons(false, id);
}

void BottomButtonsToggleBehaviour::OnPanelClosed(const std::string& id) {
    if (Watches(id)) SetButtons(true, id);
}

// The panel's id goes along as the key, so the hide on opening and the show on closing carry the
// same key. A button reference that yields null is passed over.
void BottomButtonsToggleBehaviour::SetButtons(bool visible, const std::string& key) {
    for (const auto& button : _buttons)
        if (Generics::Behaviours::Entity* entity = button.Get()) entity->SetActive(visible, key, true);
}

}  // namespace Game::Behaviours
