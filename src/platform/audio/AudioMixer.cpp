#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// About 5 ms: long enough to hide a step in the master volume, short enough
// that switching the sound off feels immediate.
constexpr size_t kMasterRampFrames = 240;

float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void AudioMixer::SetMasterVolume(float volume) {
    _master.store(Clamp01(volume), std::memory_order_relaxed);
}

bool AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (!clip || clip->FrameCount() == 0) return false;
    const float rate = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    std::lock_guard lock(_queueLock);
    if (_queued == _queue.size()) return false;
    // Assigning here releases whatever clip the slot held last, so a clip's
    // memory is never freed on the mixing thread.
    _queue[_queued++] = Request{std::move(clip), Clamp01(volume), rate};
    return true;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(_queueLock);
    _stopRequested = true;
    _queued = 0;
}

void AudioMixer::TakeRequests() {
    std::lock_guard lock(_queueLock);
    if (_stopRequested) {
        for (Voice& v : _voices) v.active = false;
        _stopRequested = false;
    }
    for (size_t i = 0; i < _queued; ++i) {
        Request& r = _queue[i];
        Voice* slot = nullptr;
        for (Voice& v : _voices) {
            if (!v.active) {
                slot = &v;
                break;
            }
        }
        if (!slot) {
            slot = &_voices[0];
            for (Voice& v : _voices)
                if (v.position > slot->position) slot = &v;
        }
        // Swap rather than copy: the voice's old clip goes back into the queue
        // slot, to be released by the game thread on its next Play.
        std::swap(slot->clip, r.clip);
        slot->position = 0.0;
        slot->volume = r.volume;
        slot->pitch = r.pitch;
        slot->active = true;
    }
    _queued = 0;
}

void AudioMixer::Mix(float* out, size_t frames) {
    if (!out || frames == 0) return;
    std::fill(out, out + frames, 0.0f);

    const float target = _master.load(std::memory_order_relaxed);
    // With nothing sounding the new volume applies at once, so a sound started
    // after the switch never fades through the old level.
    if (ActiveVoices() == 0) _appliedMaster = target;
    TakeRequests();

    for (Voice& v : _voices) {
        if (!v.active) continue;
        const std::vector<float>& s = v.clip->Samples();
        const double length = static_cast<double>(s.size());
        for (size_t i = 0; i < frames; ++i) {
            if (v.position >= length) {
                v.active = false;
                break;
            }
            const size_t at = static_cast<size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(at));
            const float a = s[at];
            const float b = at + 1 < s.size() ? s[at + 1] : 0.0f;
            out[i] += (a + (b - a) * frac) * v.volume;
            v.position += v.pitch;
        }
        if (v.position >= length) v.active = false;
    }

    float gain = _appliedMaster;
    const float step = (target - gain) / static_cast<float>(kMasterRampFrames);
    for (size_t i = 0; i < frames; ++i) {
        if (gain != target) {
            gain += step;
            if ((step > 0.0f && gain > target) || (step < 0.0f && gain < target)) gain = target;
        }
        out[i] = std::clamp(out[i] * gain, -1.0f, 1.0f);
    }
    _appliedMaster = gain;
}

std::vector<float> AudioMixer::RenderToBuffer(size_t frames) {
    std::vector<float> out(frames, 0.0f);
    Mix(out.data(), frames);
    return out;
}

size_t AudioMixer::ActiveVoices() const {
    return static_cast<size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

}  // namespace Platform
