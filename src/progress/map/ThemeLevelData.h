#pragma once

#include "platform/math/Color.h"
#include "presentation/themes/ThemeSprite.h"

namespace Game::Behaviours {

// A level cell's pictures and text colours in the light and the dark look:
// the background of a level that can be played (Icon) and of one not reached
// yet (Deactive), with their text colours, and the lit and unlit stars.
struct ThemeLevelData {
    ThemeSprite LightIcon;
    ThemeSprite DarkIcon;
    Platform::Color LightTextColor = Platform::Color::Black();
    Platform::Color DarkTextColor = Platform::Color::White();
    ThemeSprite LightDeactive;
    ThemeSprite DarkDeactive;
    Platform::Color LightDeactiveTextColor = Platform::Color::Black();
    Platform::Color DarkDeactiveTextColor = Platform::Color::White();
    ThemeSprite LightActiveStar;
    ThemeSprite DarkActiveStar;
    ThemeSprite LightDeactiveStar;
    ThemeSprite DarkDeactiveStar;
};

}  // namespace Game::Behaviours
