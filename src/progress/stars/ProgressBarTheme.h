#pragma once

#include "presentation/themes/ThemeIconData.h"
#include "presentation/themes/ThemeSprite.h"

namespace Game::Behaviours {

// The chapter progress bar's backgrounds in one palette: empty (the icons of
// the base) and filled, per display mode.
struct ProgressBarTheme : ThemeIconData {
    ThemeSprite FilledIconLight;
    ThemeSprite FilledIconDark;
};

}  // namespace Game::Behaviours
