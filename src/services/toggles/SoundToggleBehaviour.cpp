/*
 * Shows the sound switch on a toggle and passes the toggle's values on to SoundController.
 */
#include "services/toggles/SoundToggleBehaviour.h"

#include "services/audio/SoundController.h"

namespace Game::Behaviours {

using Controllers::SoundController;

void SoundToggleBehaviour::OnEnable() {
    Platform::Toggle* toggle = ServedToggle();
    if (SoundController* sound = SoundController::Instance(); sound && toggle)
        toggle->SetIsOn(sound->SoundOn());
    // Comes last because the base applies the toggle's value at once; called first, it would write
    // the toggle's old position over the setting.
    ToggleExtensionBehaviour::OnEnable();
}

void SoundToggleBehaviour::OnValueChanged(bool value) {
    if (SoundController* sound = SoundController::Instance()) sound->Toggle(value);
}

}  // namespace Game::Behaviours
