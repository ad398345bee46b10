#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Platform {

// Mixes up to kVoices clips into one mono float stream at 48 kHz.
//
// Play, StopAll and SetMasterVolume may be called from the game thread while
// another thread (the audio device callback) calls Mix: requests go through a
// small queue guarded by a mutex that Mix holds only to take them over, never
// while it mixes. Without a device the owner calls Mix or RenderToBuffer itself.
class AudioMixer {
public:
    static constexpr size_t kVoices = 16;
    static constexpr size_t kQueueCapacity = 64;
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The engine's master volume, clamped to 0..1 (NaN reads as 0). A change
    // while sounds play glides over a few milliseconds instead of clicking.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return _master.load(std::memory_order_relaxed); }

    // Queues a clip for the next Mix. Volume is clamped to 0..1, pitch (the
    // playback rate) to kMinPitch..kMaxPitch. When every voice is busy the one
    // that has played longest gives way. False for a null or empty clip or a
    // full queue.
    bool Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f);
    // Silences every voice at the next Mix, including sounds queued before.
    void StopAll();

    // Writes `frames` mono samples, each within -1..1. Call from one thread at a time.
    void Mix(float* out, size_t frames);
    // Mix into a fresh buffer; for tests and offline rendering.
    std::vector<float> RenderToBuffer(size_t frames);

    // Voices sounding after the last Mix (read it from the mixing thread).
    size_t ActiveVoices() const;

private:
    struct Request {
        std::shared_ptr<const AudioClip> clip;
        float volume = 0.0f;
        float pitch = 1.0f;
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float volume = 0.0f;
        float pitch = 1.0f;
        bool active = false;
    };

    void TakeRequests();

    std::mutex _queueLock;
    std::array<Request, kQueueCapacity> _queue;
    size_t _queued = 0;
    bool _stopRequested = false;

    std::atomic<float> _master{1.0f};
    float _appliedMaster = 1.0f;         // mixing thread only
    std::array<Voice, kVoices> _voices;  // mixing thread only
};

}  // namespace Platform
