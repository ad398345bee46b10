#pragma once

#include "services/toggles/ToggleExtensionBehaviour.h"

namespace Game::Behaviours {

// On for the light mode, off for the dark one.
// It shows the setting before the base subscribes, so setting the toggle
// reaches the toggle's other parts but not this OnValueChanged, and the
// setting is applied once, with its current value, on activation.
class ThemeModeToggleBehaviour
    : public Platform::Clonable<ThemeModeToggleBehaviour, ToggleExtensionBehaviour> {
public:
    void OnValueChanged(bool value) override;

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
