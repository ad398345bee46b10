#pragma once

#include "platform/device/IHaptics.h"

namespace Platform {

// A desktop has no vibration motor: each call is logged as one line
// ("Haptic: Selection") so runs and scripts can still see it happen.
class DesktopHaptics : public IHaptics {
public:
    void Play(HapticPreset preset) override;
};

}  // namespace Platform
