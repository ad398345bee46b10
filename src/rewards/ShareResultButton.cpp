/*
 * Composes the share text for the level on the board when the button is tapped and hands it to the
 * platform's share service. The result number and moves come from the level, while the mode,
 * chapter, level number and star count come from the session, so both must be present. The outcome
 * comes back through a callback.
 */
#include "rewards/ShareResultButton.h"

#include "config/Config.h"
#include "levels/ShareText.h"
#include "platform/share/ShareService.h"
#include "platform/ui/Button.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/LevelSession.h"
#include "presentation/animations/ToastBehaviour.h"
#include "progress/stars/StarLightingBehaviour.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void ShareResultButton::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &ShareResultButton::OnClick);
}

void ShareResultButton::OnDisable() {
    _live.Clear();
}

void ShareResultButton::OnClick() {
    const LevelEntity* level = _level.Get();
    const ILevelSession* session = ILevelSession::Current();
    if (!level || !level->Data() || !session) return;
    // The finished level stays on the board under its card.
    const int number = level->SelectedNumber();
    const LevelCode code{session->Mode(), session->ChapterNo(), session->LevelNo()};
    const LevelExtension_Input* input = level->Input();
    Platform::IShareService& share = Platform::IShareService::Current();
    const std::string page = share.PageAddress();
    // Without an input the move count is 0, and an empty page address gives way to the configured
    // base address.
    const std::string text = ShareText::Compose(
        code, session->GetStarCount(number),
        StarLightingBehaviour::Distance(level->Data()->TargetNumber, number), input ? input->MoveCount() : 0,
        page.empty() ? Models::Config::ShareBaseUrl() : page);
    // The callback holds its own copy of the reference and not this button, so it does not depend
    // on the button still existing when the outcome arrives.
    Platform::Ref<ToastBehaviour> toast = _toast;
    share.Share(text, [toast](Platform::ShareOutcome outcome) {
        // Just a copy needs a word to the player; the other outcomes pass silently.
        if (outcome != Platform::ShareOutcome::Copied) return;
        if (ToastBehaviour* shown = toast.Get()) shown->Show("Copied", kToastSeconds);
    });
}

}  // namespace Game::Behaviours
