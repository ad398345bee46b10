#pragma once

#include "presentation/themes/ThemeSprite.h"

namespace Game::Behaviours {

// One icon of a themed element, per display mode.
struct ThemeIconData {
    ThemeSprite LightIcon;
    ThemeSprite DarkIcon;

    bool operator==(const ThemeIconData&) const = default;
};

// An icon with a highlighted look that is the same in both modes.
struct HighlightableThemeIconData : ThemeIconData {
    ThemeSprite HighlightedIcon;

    bool operator==(const HighlightableThemeIconData&) const = default;
};

}  // namespace Game::Behaviours
