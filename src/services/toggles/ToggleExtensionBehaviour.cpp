/*
 * Finds the toggle to serve, follows it while enabled and hands its values to the derived
 * OnValueChanged.
 */
#include "services/toggles/ToggleExtensionBehaviour.h"

#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

Platform::Toggle* ToggleExtensionBehaviour::ServedToggle() {
    // The lookup runs only while no toggle is referenced, and its result is kept for later calls.
    if (!_toggle) Platform::UiTree::SetRef(_toggle, GetComponent<Platform::Toggle>());
    return _toggle.Get();
}

void ToggleExtensionBehaviour::OnEnable() {
    Platform::Toggle* toggle = ServedToggle();
    if (!toggle) return;
    _valueChanged = toggle->onValueChanged.Subscribe(this, &ToggleExtensionBehaviour::OnValueChanged);
    // The subscription covers later changes, so the present value is handed over here.
    OnValueChanged(toggle->IsOn());
}

void ToggleExtensionBehaviour::OnDisable() {
    _valueChanged.Disconnect();
}

void ToggleExtensionBehaviour::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_toggle, map.Map(_toggle.Get()));
}

}  // namespace Game::Behaviours
