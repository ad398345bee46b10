/*
 * Checks the two haptics classes by what they leave behind: log lines for DesktopHaptics, a list
 * of calls for RecordingHaptics. The first test walks a table of presets and reads the log after
 * each call. The second plays through the IHaptics interface and reads the list back from the
 * concrete object.
 */
#include <gtest/gtest.h>

#include "platform/device/DesktopHaptics.h"
#include "platform/device/RecordingHaptics.h"
#include "platform/log/Log.h"

using Platform::HapticPreset;

TEST(DesktopHaptics, LogsOneLinePerCallWithThePresetName) {
    const std::pair<HapticPreset, const char*> table[] = {
        {HapticPreset::Selection, "Haptic: Selection"},
        {HapticPreset::Success, "Haptic: Success"},
        {HapticPreset::Warning, "Haptic: Warning"},
        {HapticPreset::Failure, "Haptic: Failure"},
        {HapticPreset::LightImpact, "Haptic: LightImpact"},
        {HapticPreset::MediumImpact, "Haptic: MediumImpact"},
        {HapticPreset::HeavyImpact, "Haptic: HeavyImpact"},
        {HapticPreset::RigidImpact, "Haptic: RigidImpact"},
        {HapticPreset::SoftImpact, "Haptic: SoftImpact"},
    };
    Platform::DesktopHaptics haptics;
    int value = 0;
    for (const auto& [preset, line] : table) {
        // The table position is also the expected enumerator value, so Selection must be 0 and
        // SoftImpact 8. Reordering the enum fails here.
        EXPECT_EQ(static_cast<int>(preset), value++);
        Platform::LogCapture log;
        haptics.Play(preset);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], line);
    }

    Platform::LogCapture log;
    // 9 is one past the last table entry, so it has to reach the fallback text, which prints the
    // number.
    haptics.Play(static_cast<HapticPreset>(9));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Haptic: unknown preset 9");
}

TEST(RecordingHaptics, KeepsCallsInOrder) {
    Platform::RecordingHaptics haptics;
    Platform::IHaptics& any = haptics;
    any.Play(HapticPreset::Selection);
    any.Play(HapticPreset::HeavyImpact);
    any.Play(HapticPreset::Selection);
    EXPECT_EQ(haptics.Played(),
              (std::vector{HapticPreset::Selection, HapticPreset::HeavyImpact, HapticPreset::Selection}));
    haptics.Clear();
    EXPECT_TRUE(haptics.Played().empty());
}
