#pragma once

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Event.h"

namespace Game::Controllers {

// The player's sound switch. It silences everything through the master
// volume, so no sound anywhere needs to check the setting.
class SoundController : public Essentials::Utilities::SingletonBehaviour<SoundController> {
public:
    static constexpr const char* kSoundOnKey = "SoundOn";

    // The new sound state, after every Toggle.
    Platform::Event<bool> StateChanged;

    // ---- set in the scene ----
    // The audio output whose master volume follows the switch (may be absent).
    Platform::AudioSystem* Audio() const { return _audio; }
    void SetAudio(Platform::AudioSystem* audio) { _audio = audio; }
    // ----

    bool SoundOn() const { return _soundOn; }
    // Stores the state at once and sets the master volume to 1 or 0.
    void Toggle(bool isOn);

protected:
    void OnEnable() override;

private:
    Platform::AudioSystem* _audio = nullptr;
    bool _soundOn = true;
};

}  // namespace Game::Controllers
