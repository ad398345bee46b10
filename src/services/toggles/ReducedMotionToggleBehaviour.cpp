/*
 * Copies the stored setting to the toggle on activation, then hands each value the base reports to
 * AccessibilitySettings, which stores it and applies it to the tweens.
 */
#include "services/toggles/ReducedMotionToggleBehaviour.h"

#include "services/toggles/AccessibilitySettings.h"

namespace Game::Behaviours {

using Controllers::AccessibilitySettings;

void ReducedMotionToggleBehaviour::OnEnable() {
    if (Platform::Toggle* toggle = ServedToggle()) toggle->SetIsOn(AccessibilitySettings::ReducedMotion());
    ToggleExtensionBehaviour::OnEnable();
}

void ReducedMotionToggleBehaviour::OnValueChanged(bool value) {
    AccessibilitySettings::SetReducedMotion(value);
}

}  // namespace Game::Behaviours
