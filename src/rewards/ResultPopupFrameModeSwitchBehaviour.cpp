/*
 * Picks a frame colour, and in the derived class one of two icons, from the session's current
 * mode. The choice is made on enable, so a later mode change shows only at the next enable.
 */
#include "rewards/ResultPopupFrameModeSwitchBehaviour.h"

#include "config/GameMode.h"
#include "platform/ui/Graphic.h"
#include "play/LevelSession.h"

namespace Game::Behaviours {

bool ResultPopupFrameModeSwitchBehaviour::InChallengeMode() {
    return IsChallengeMode(Controllers::ILevelSession::CurrentMode());
}

void ResultPopupFrameModeSwitchBehaviour::OnEnable() {
    if (Platform::Image* frame = _frame.Get())
        frame->SetColor(InChallengeMode() ? _challengeModeColor : _normalModeColor);
}

void ResultPopupFrameModeSwitch_Challenge::OnEnable() {
    // The base call colours the frame; this override would otherwise switch icons only.
    ResultPopupFrameModeSwitchBehaviour::OnEnable();
    const bool challenge = InChallengeMode();
    if (Platform::GameObject* icon = _challengeModeIcon.Get()) icon->SetActive(challenge);
    if (Platform::GameObject* icon = _normalModeIcon.Get()) icon->SetActive(!challenge);
}

}  // namespace Game::Behaviours
