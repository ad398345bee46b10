#include "services/toggles/ThemeModeToggleBehaviour.h"

#include "presentation/themes/ThemeController.h"

namespace Game::Behaviours {

using Controllers::ThemeController;
using Controllers::ThemeMode;

void ThemeModeToggleBehaviour::OnEnable() {
    Platform::Toggle* toggle = ServedToggle();
    if (ThemeController* theme = ThemeController::Instance(); theme && toggle)
        toggle->SetIsOn(theme->Mode() == ThemeMode::Light);
    ToggleExtensionBehaviour::OnEnable();
}

void ThemeModeToggleBehaviour::OnValueChanged(bool value) {
    // Only the player's change is the player's choice: showing the current
    // look writes nothing, so the device's appearance keeps deciding.
    const ThemeMode wanted = value ? ThemeMode::Light : ThemeMode::Dark;
    if (ThemeController* theme = ThemeController::Instance(); theme && theme->Mode() != wanted)
        theme->SetMode(wanted);
}

}  // namespace Game::Behaviours
