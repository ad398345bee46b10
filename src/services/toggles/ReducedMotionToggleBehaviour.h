#pragma once

#include "services/toggles/ToggleExtensionBehaviour.h"

namespace Game::Behaviours {

// Shows the reduced-motion switch and changes it; like the other setting
// switches it shows the stored value before the base subscribes.
class ReducedMotionToggleBehaviour
    : public Platform::Clonable<ReducedMotionToggleBehaviour, ToggleExtensionBehaviour> {
public:
    void OnValueChanged(bool value) override;

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
