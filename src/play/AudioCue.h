#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthClips.h"

namespace Game::Behaviours {

// A sound a board component plays: the game's audio output and a clip, both
// set in the scene. Without an output it stays silent.
struct AudioCue {
    Platform::AudioSystem* Output = nullptr;
    Platform::ClipId Clip = Platform::ClipId::Tap;
    float Volume = 1.0f;

    void Play() const {
        if (Output) Output->Play(Clip, Volume);
    }
};

}  // namespace Game::Behaviours
