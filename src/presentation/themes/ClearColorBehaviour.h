#pragma once

#include "platform/engine/ConnectionSet.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"

namespace Game::Behaviours {

// Paints what the screen's area does not cover (the bars of a window wider
// or taller than the phone's shape) in the background of the current look,
// dimmed like the screen while a popup's backdrop is shown.
class ClearColorBehaviour : public ThemeSwitcherBaseBehaviour {
public:
    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    int _theme = 0;
    Controllers::ThemeMode _mode = Controllers::ThemeMode::Light;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
