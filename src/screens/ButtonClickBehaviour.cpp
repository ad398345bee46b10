/*
 * Connects the button's click event to the derived OnClick from enabling to disabling; without a
 * button nothing is connected.
 */
#include "screens/ButtonClickBehaviour.h"

#include "platform/ui/Button.h"

namespace Game::Behaviours {

void ButtonClickBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &ButtonClickBehaviour::OnClick);
}

void ButtonClickBehaviour::OnDisable() {
    _live.Clear();
}

}  // namespace Game::Behaviours
