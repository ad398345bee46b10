#pragma once

#include "platform/math/Color.h"

namespace Game::Behaviours {

// One colour of a themed element, per display mode.
struct ThemeColorData {
    Platform::Color LightColor = Platform::Color::White();
    Platform::Color DarkColor = Platform::Color::Black();

    bool operator==(const ThemeColorData&) const = default;
};

}  // namespace Game::Behaviours
