#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthClips.h"
#include "platform/engine/Component.h"

namespace Game::Behaviours {

// Plays a sound from its start each time its object becomes active.
class PlaySoundOnEnable : public Platform::Clonable<PlaySoundOnEnable> {
public:
    // ---- set in the scene ----
    Platform::AudioSystem* Audio() const { return _audio; }
    void SetAudio(Platform::AudioSystem* audio) { _audio = audio; }
    Platform::ClipId Clip() const { return _clip; }
    void SetClip(Platform::ClipId clip) { _clip = clip; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    // ----

protected:
    void OnEnable() override;

private:
    Platform::AudioSystem* _audio = nullptr;
    Platform::ClipId _clip = Platform::ClipId::ButtonClick;
    float _volume = 1.0f;
};

}  // namespace Game::Behaviours
