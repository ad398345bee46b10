#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SynthClips.h"

namespace Platform {

// The game's audio output: an AudioMixer fed to an SDL audio device.
//
// A machine without sound (no device, no driver, a headless run) is not an
// error: the system logs one line, stays silent and accepts every call.
class AudioSystem {
public:
    struct Options {
        bool headless = false;    // never touch the audio subsystem
        int bufferFrames = 1024;  // device buffer, about 21 ms
    };

    AudioSystem();
    explicit AudioSystem(Options options);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True while an output device is open and pulling samples.
    bool HasDevice() const { return _device != 0; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...); empty without a device.
    const std::string& DriverName() const { return _driver; }

    void SetMasterVolume(float volume) { _mixer.SetMasterVolume(volume); }
    float MasterVolume() const { return _mixer.MasterVolume(); }

    // Starts a clip; does nothing (false) without a device, so sounds do not
    // pile up when nobody drains them.
    bool Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f);
    bool Play(ClipId id, float volume = 1.0f, float pitch = 1.0f) {
        return Play(SynthClips::Get(id), volume, pitch);
    }
    void StopAll() { _mixer.StopAll(); }

    // Halts or resumes the device's pull, e.g. while the application is paused.
    void SetPaused(bool paused);

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    AudioMixer _mixer;
    std::uint32_t _device = 0;
    bool _subsystemStarted = false;
    std::string _driver;
};

}  // namespace Platform
