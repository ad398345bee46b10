/*
 * Turns a preset into a log line through a name table indexed by the preset's number; a number
 * without a name is logged as an error instead.
 */
#include "platform/device/DesktopHaptics.h"

#include <array>
#include <string>

#include "platform/log/Log.h"

namespace Platform {

std::string_view HapticPresetName(HapticPreset preset) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
        "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact",
    };
    const auto index = static_cast<size_t>(preset);
    // A negative value turns into a huge size_t, so one bound covers both ends: 8 gives
    // SoftImpact, 9 and -1 an empty view.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

void DesktopHaptics::Play(HapticPreset preset) {
    const std::string_view name = HapticPresetName(preset);
    if (name.empty()) {
        Log::Error("Haptic: unknown preset " + std::to_string(static_cast<int>(preset)));
        return;
    }
    Log::Info("Haptic: " + std::string(name));
}

}  // namespace Platform
