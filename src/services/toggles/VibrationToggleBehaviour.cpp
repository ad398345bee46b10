/*
 * Shows the vibration setting on a toggle and stores the toggle's values through
 * VibrationController.
 */
#include "services/toggles/VibrationToggleBehaviour.h"

#include "services/haptics/VibrationController.h"

namespace Game::Behaviours {

using Controllers::VibrationController;

void VibrationToggleBehaviour::OnEnable() {
    Platform::Toggle* toggle = ServedToggle();
    if (VibrationController* vibration = VibrationController::Instance(); vibration && toggle)
        toggle->SetIsOn(vibration->CanVibrate());
    // The toggle must show the setting before this call: with vibration off and the toggle left
    // on, the reverse order would store on.
    ToggleExtensionBehaviour::OnEnable();
}

void VibrationToggleBehaviour::OnValueChanged(bool value) {
    if (VibrationController* vibration = VibrationController::Instance()) vibration->SetCanVibrate(value);
}

}  // namespace Game::Behaviours
