/*
 * Reads the stored switch on enabling, on when nothing is stored, and runs it through Toggle, so
 * the volume and the listeners get the starting state too.
 */
#include "services/audio/SoundController.h"

#include "platform/store/PlayerPrefs.h"

namespace Game::Controllers {

void SoundController::OnEnable() {
    Toggle(Platform::PlayerPrefs::GetInt(kSoundOnKey, 1) == 1);
}

void SoundController::Toggle(bool isOn) {
    _soundOn = isOn;
    Platform::PlayerPrefs::SetInt(kSoundOnKey, _soundOn ? 1 : 0);
    if (_audio) _audio->SetMasterVolume(_soundOn ? 1.0f : 0.0f);
    StateChanged.Raise(_soundOn);
}

}  // namespace Game::Controllers
