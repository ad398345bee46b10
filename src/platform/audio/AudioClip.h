#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// A short mono sound held in memory. Clips are immutable once built and are
// shared between voices through std::shared_ptr<const AudioClip>.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples)
        : _name(std::move(name)), _samples(std::move(samples)) {}

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    size_t FrameCount() const { return _samples.size(); }
    // Length in seconds at the mixer's rate.
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(kSampleRate); }

private:
    std::string _name;
    std::vector<float> _samples;
};

}  // namespace Platform
