/*
 * Opens an SDL audio device whose callback pulls mono float samples from the mixer, and stays
 * silent when there is none. A nonzero _device marks the working state, and playing, pausing and
 * closing all depend on it.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace Platform {

AudioSystem::AudioSystem() : AudioSystem(Options{}) {}

AudioSystem::AudioSystem(Options options) {
    if (options.headless) {
        Log::Info("Audio: headless run, no audio device");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no audio driver (") + SDL_GetError() + "), sound is silent");
        return;
    }
    // SDL counts subsystem starts, so this records that one quit is owed: in the destructor, or
    // below if the device fails to open.
    _subsystemStarted = true;

    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // A size outside 1..8192 becomes 1024, so the cast to Uint16 never cuts a value short.
    want.samples = static_cast<Uint16>(
        options.bufferFrames > 0 && options.bufferFrames <= 8192 ? options.bufferFrames : 1024);
    want.callback = &AudioSystem::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts our mono float stream to whatever the device wants.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Log::Info(std::string("Audio: no audio device (") + SDL_GetError() + "), sound is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    Log::Info("Audio: " + _driver + " device at " + std::to_string(have.freq) + " Hz, " +
              std::to_string(have.samples) + "-frame buffer");
    // SDL opens devices paused; the callback starts running only from here, once the members are
    // set.
    SDL_PauseAudioDevice(_device, 0);
}

AudioSystem::~AudioSystem() {
    // Closing waits for a running callback, so the mixer outlives every Mix.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (_device == 0) return false;
    return _mixer.Play(std::move(clip), volume, pitch);
}

void AudioSystem::SetPaused(bool paused) {
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

void AudioSystem::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(self);
    // SDL gives the size in bytes: 4096 bytes are 1024 mono frames of four bytes each.
    const size_t frames = static_cast<size_t>(bytes) / sizeof(float);
    system->_mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Platform
