#pragma once

#include <string_view>

namespace Platform {

// The haptics library's presets; the numbers are its values.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// "Selection", "LightImpact", ...; empty for a value outside the table.
std::string_view HapticPresetName(HapticPreset preset);

// Plays a haptic preset at once. Whether the player allows vibration is the
// caller's business; an implementation always plays what it is asked.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace Platform
