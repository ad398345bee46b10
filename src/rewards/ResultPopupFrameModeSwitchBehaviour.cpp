#include "rewards/ResultPopupFrameModeSwitchBehaviour.h"

#include "config/GameMode.h"
#include "platform/ui/Graphic.h"
#include "play/LevelController.h"
#include "record/AppData.h"

namespace Game::Behaviours {

bool ResultPopupFrameModeSwitchBehaviour::InChallengeMode() {
    const auto* controller = Controllers::LevelController::Instance();
    return IsChallengeMode(controller ? controller->Mode()
                                      : Essentials::Controllers::AppData::Instance().Mode());
}

void ResultPopupFrameModeSwitchBehaviour::OnEnable() {
    if (Platform::Image* frame = _frame.Get())
        frame->SetColor(InChallengeMode() ? _challengeModeColor : _normalModeColor);
}

void ResultPopupFrameModeSwitch_Challenge::OnEnable() {
    ResultPopupFrameModeSwitchBehaviour::OnEnable();
    const bool challenge = InChallengeMode();
    if (Platform::GameObject* icon = _challengeModeIcon.Get()) icon->SetActive(challenge);
    if (Platform::GameObject* icon = _normalModeIcon.Get()) icon->SetActive(!challenge);
}

}  // namespace Game::Behaviours
