/*
 * Colours a result card for the current mode and theme each time it is enabled. The frame and the
 * accent elements are set from the same mode, and the derived class then picks the icon. Nothing
 * here listens for a theme change, so an open card keeps its colours until it is enabled again.
 */
#include "rewards/ResultPopupFrameModeSwitchBehaviour.h"

#include "config/GameMode.h"
#include "platform/ui/Graphic.h"
#include "play/LevelSession.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeController.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"

namespace Game::Behaviours {

bool ResultPopupFrameModeSwitchBehaviour::InChallengeMode() {
    return IsChallengeMode(Controllers::ILevelSession::CurrentMode());
}

void ResultPopupFrameModeSwitchBehaviour::OnEnable() {
    const GameMode mode = Controllers::ILevelSession::CurrentMode();
    const Controllers::ThemeController* theme = Controllers::ThemeController::Instance();
    // With no theme controller the card uses the light look and palette 0.
    const Controllers::ThemeMode look = theme ? theme->Mode() : Controllers::ThemeMode::Light;
    const int palette = theme ? theme->Theme() : 0;
    if (Platform::Image* frame = _frame.Get()) {
        const auto colors = _modeColors.find(mode);
        // A mode missing from the map falls back to the two plain colours, which ignore the look,
        // so the map may cover just some modes.
        if (colors == _modeColors.end())
            frame->SetColor(InChallengeMode() ? _challengeModeColor : _normalModeColor);
        else
            frame->SetColor(look == Controllers::ThemeMode::Dark ? colors->second.DarkColor
                                                                 : colors->second.LightColor);
    }
    for (const auto& ref : _accentSwitchers) {
        if (ThemeExtension_ColorSwitcher* switcher = ref.Get()) {
            // The accent's themes go in first, since SwitchTheme then picks among them by palette
            // and look.
            switcher->SetThemes(Presentation::Palette::Themes(Presentation::Palette::Accent(mode)));
            switcher->SwitchTheme(palette, look);
        }
    }
}

void ResultPopupFrameModeSwitch_Challenge::OnEnable() {
    // The base call does the colouring; leaving it out would give the icons but an unpainted
    // frame.
    ResultPopupFrameModeSwitchBehaviour::OnEnable();
    const bool challenge = InChallengeMode();
    if (Platform::GameObject* icon = _challengeModeIcon.Get()) icon->SetActive(challenge);
    if (Platform::GameObject* icon = _normalModeIcon.Get()) icon->SetActive(!challenge);
}

}  // namespace Game::Behaviours
