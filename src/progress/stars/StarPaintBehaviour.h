#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "presentation/themes/ThemeColorData.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"

namespace Game::Behaviours {

class StarLightingBehaviour;

// Paints a star row's lit stars in the look's colour: the lit picture takes
// the look's paint, and the stars lit now are repainted at once. Lit stars
// are told from unlit ones by their shape, so the paint alone never carries it.
class StarPaintBehaviour : public ThemeSwitcherBaseBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<StarLightingBehaviour> _lighting;
    std::vector<ThemeColorData> _themes;  // the lit paint, one per palette index
    // ----

    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;
};

}  // namespace Game::Behaviours
