#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace Platform {
class Image;
}

namespace Game::Behaviours {

// Colours a result popup's frame by the mode being played: one colour for
// Classic, another for the challenge modes.
class ResultPopupFrameModeSwitchBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Image> _frame;
    Platform::Color _normalModeColor = Platform::Color::White();
    Platform::Color _challengeModeColor = Platform::Color::White();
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
