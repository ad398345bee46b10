#pragma once

#include <map>
#include <vector>

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "presentation/themes/ThemeColorData.h"

namespace Platform {
class Image;
}

namespace Game::Behaviours {

class ThemeExtension_ColorSwitcher;

// Colours a result popup's frame by the mode being played: one colour for
// Classic, another for the challenge modes; or, given a colour per mode,
// that mode's colour in the current look. The listed painted elements (a
// primary button's face, an accent icon) take the mode's accent, so a card
// carries the colours of the board it ends.
class ResultPopupFrameModeSwitchBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Image> _frame;  // may be absent
    Platform::Color _normalModeColor = Platform::Color::White();
    Platform::Color _challengeModeColor = Platform::Color::White();
    std::map<GameMode, ThemeColorData> _modeColors;  // when set, in place of the two above
    std::vector<Platform::Ref<ThemeExtension_ColorSwitcher>> _accentSwitchers;
    // ----

protected:
    void OnEnable() override;
    static bool InChallengeMode();
};

// The same, plus an icon per kind of mode.
class ResultPopupFrameModeSwitch_Challenge : public ResultPopupFrameModeSwitchBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _normalModeIcon;
    Platform::Ref<Platform::GameObject> _challengeModeIcon;
    // ----

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
