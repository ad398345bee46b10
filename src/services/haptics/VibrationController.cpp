/*
 * Loads and stores the vibration setting, and sends presets to the assigned haptics or, without
 * one, to the built-in desktop ones.
 */
#include "services/haptics/VibrationController.h"

#include "platform/engine/GameObject.h"
#include "platform/store/PlayerPrefs.h"

namespace Game::Controllers {

void VibrationController::Awake() {
    // A missing value counts as on; a stored value other than 1 counts as off.
    _canVibrate = Platform::PlayerPrefs::GetInt(kVibrationEnabledKey, 1) == 1;
    // The registered instance keeps its object across scene loads; another controller destroys its
    // own at once.
    if (Instance() == this) {
        Platform::DontDestroyOnLoad(&gameObject());
    } else {
        Platform::DestroyImmediate(&gameObject());
    }
}

void VibrationController::SetCanVibrate(bool canVibrate) {
    _canVibrate = canVibrate;
    Platform::PlayerPrefs::SetInt(kVibrationEnabledKey, _canVibrate ? 1 : 0);
}

void VibrationController::PlayHaptic(Platform::HapticPreset preset) {
    if (_canVibrate) Play(preset);
}

void VibrationController::Play(Platform::HapticPreset preset) {
    if (_haptics) {
        _haptics->Play(preset);
    } else {
        _desktopHaptics.Play(preset);
    }
}

}  // namespace Game::Controllers
