/*
 * Connects the element's selection event to the vibration controller through a stored function
 * pointer that knows the element's concrete type.
 */
#include "services/haptics/ButtonExtension_SelectionHaptic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTree.h"
#include "services/haptics/VibrationController.h"

namespace Game::Behaviours {

void ButtonExtension_SelectionHaptic::Listen() {
    // Dropping the old connection first matters when SetButton is called while active: the former
    // element stops playing haptics, even if the new one is null.
    _selected.Disconnect();
    if (Platform::Component* button = _button.Get(); button && _subscribe)
        _selected = _subscribe(button, &ButtonExtension_SelectionHaptic::OnSelected);
}

void ButtonExtension_SelectionHaptic::OnSelected() {
    if (Controllers::VibrationController* vibration = Controllers::VibrationController::Instance())
        vibration->PlaySelectionHaptic();
}

void ButtonExtension_SelectionHaptic::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_button, map.Map(_button.Get()));
}

}  // namespace Game::Behaviours
