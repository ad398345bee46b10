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
    if (ThemeController* theme = ThemeController::Instance())
        theme->SetMode(value ? ThemeMode::Light : ThemeMode::Dark);
}

}  // namespace Game::Behaviours
