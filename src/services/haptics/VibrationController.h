#pragma once

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/device/DesktopHaptics.h"
#include "platform/device/IHaptics.h"

namespace Game::Controllers {

// The player's vibration switch and the haptic calls of the game. The first
// controller lives for the run; a later duplicate removes its own object.
class VibrationController : public Essentials::Utilities::SingletonBehaviour<VibrationController> {
public:
    static constexpr const char* kVibrationEnabledKey = "VibrationEnabled";

    // ---- set in the scene ----
    // Where haptics go; without one, the desktop's logged haptics.
    Platform::IHaptics* Haptics() const { return _haptics; }
    void SetHaptics(Platform::IHaptics* haptics) { _haptics = haptics; }
    // ----

    bool CanVibrate() const { return _canVibrate; }
    // Stores the setting at once; the next haptic call follows it.
    void SetCanVibrate(bool canVibrate);

    // Plays the preset when vibration is on.
    void PlayHaptic(Platform::HapticPreset preset);
    // Plays the preset whatever the setting.
    void Play(Platform::HapticPreset preset);

    void PlaySelectionHaptic() { PlayHaptic(Platform::HapticPreset::Selection); }
    void PlaySuccessHaptic() { PlayHaptic(Platform::HapticPreset::Success); }
    void PlayWarningHaptic() { PlayHaptic(Platform::HapticPreset::Warning); }
    void PlayFailure() { PlayHaptic(Platform::HapticPreset::Failure); }
    void PlayLightImpact() { PlayHaptic(Platform::HapticPreset::LightImpact); }
    void PlayMediumImpact() { PlayHaptic(Platform::HapticPreset::MediumImpact); }
    void PlayHeavyImpact() { PlayHaptic(Platform::HapticPreset::HeavyImpact); }
    void PlayRigidImpact() { PlayHaptic(Platform::HapticPreset::RigidImpact); }
    void PlaySoftImpact() { PlayHaptic(Platform::HapticPreset::SoftImpact); }

protected:
    void Awake() override;

private:
    Platform::IHaptics* _haptics = nullptr;
    Platform::DesktopHaptics _desktopHaptics;
    bool _canVibrate = true;
};

}  // namespace Game::Controllers
