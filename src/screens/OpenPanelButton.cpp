#include "screens/OpenPanelButton.h"

#include "platform/ui/Button.h"

namespace Game::Behaviours {

void OpenPanelButton::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &OpenPanelButton::OnClick);
}

void OpenPanelButton::OnDisable() {
    _live.Clear();
}

void OpenPanelButton::OnClick() {
    if (Platform::GameObject* panel = _panel.Get()) panel->SetActive(true);
}

}  // namespace Game::Behaviours
