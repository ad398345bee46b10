#pragma once

#include <vector>

#include "platform/device/IHaptics.h"

namespace Platform {

// Keeps every preset it is asked to play, in order; for tests of the callers.
class RecordingHaptics : public IHaptics {
public:
    void Play(HapticPreset preset) override { _played.push_back(preset); }

    const std::vector<HapticPreset>& Played() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<HapticPreset> _played;
};

}  // namespace Platform
