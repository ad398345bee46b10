#pragma once

#include "services/toggles/ToggleExtensionBehaviour.h"

namespace Game::Behaviours {

// Shows the vibration switch and changes it.
// It shows the setting before the base subscribes, so setting the toggle
// reaches the toggle's other parts but not this OnValueChanged, and the
// setting is applied once, with its current value, on activation.
class VibrationToggleBehaviour
    : public Platform::Clonable<VibrationToggleBehaviour, ToggleExtensionBehaviour> {
public:
    void OnValueChanged(bool value) override;

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
