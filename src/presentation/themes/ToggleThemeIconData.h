#pragma once

#include "presentation/themes/ThemeSprite.h"

namespace Game::Behaviours {

// The pictures of a two-state switch in both modes: track, knob and the two
// function icons (what "on" and "off" mean).
struct ToggleThemeIconData {
    ThemeSprite BackgroundOnLight;
    ThemeSprite BackgroundOffLight;
    ThemeSprite HandleOnLight;
    ThemeSprite HandleOffLight;
    ThemeSprite OnFunctionIconLight;
    ThemeSprite OffFunctionIconLight;
    ThemeSprite BackgroundOnDark;
    ThemeSprite BackgroundOffDark;
    ThemeSprite HandleOnDark;
    ThemeSprite HandleOffDark;
    ThemeSprite OnFunctionIconDark;
    ThemeSprite OffFunctionIconDark;

    bool operator==(const ToggleThemeIconData&) const = default;
};

}  // namespace Game::Behaviours
