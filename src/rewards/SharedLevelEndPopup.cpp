/*
 * Shows the single card that ends a shared level, won or lost, and handles its two ways out. Show
 * switches between the result and fail groups, fills the result on success and then activates the
 * card. Both buttons hide the card before they ask the session to reload the level or return to
 * the player's own.
 */
#include "rewards/SharedLevelEndPopup.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "progress/stars/StarDisplayBehaviour.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void SharedLevelEndPopup::OnEnable() {
    if (Platform::Button* button = _tryAgainButton.Get())
        _live += button->onClick.Subscribe(this, &SharedLevelEndPopup::OnTryAgain);
    if (Platform::Button* button = _backButton.Get())
        _live += button->onClick.Subscribe(this, &SharedLevelEndPopup::OnBack);
}

void SharedLevelEndPopup::OnDisable() {
    _live.Clear();
}

void SharedLevelEndPopup::Show(bool success, int selectedNumber) {
    const LevelEntity* level = _level.Get();
    // Without level data the target is 0, as on the level-complete card.
    const int target = level && level->Data() ? level->Data()->TargetNumber : 0;
    if (Platform::Text* text = _titleText.Get()) text->SetText(success ? "Level complete" : "Level failed");
    // Both groups are set on every call, so a success after a failed try does not leave the fail
    // group showing.
    if (Platform::GameObject* group = _resultGroup.Get()) group->SetActive(success);
    if (Platform::GameObject* group = _failGroup.Get()) group->SetActive(!success);
    // A failure skips these fields: its number is passed as 0 and would read as a real result.
    if (success) {
        if (Platform::Text* text = _yourScoreText.Get()) text->SetText(std::to_string(selectedNumber));
        if (Platform::Text* text = _diferenceText.Get())
            text->SetText("Difference: " +
                          std::to_string(StarLightingBehaviour::Distance(target, selectedNumber)));
        if (StarDisplayBehaviour* stars = _starsElement.Get()) stars->Set(selectedNumber);
    }
    // Activated last, so the card never appears with the previous result.
    gameObject().SetActive(true);
}

void SharedLevelEndPopup::OnTryAgain() {
    gameObject().SetActive(false);
    if (ILevelSession* session = ILevelSession::Current()) session->ReloadLevel();
}

void SharedLevelEndPopup::OnBack() {
    gameObject().SetActive(false);
    if (ILevelSession* session = ILevelSession::Current()) session->BackToOwnLevel();
}

}  // namespace Game::Behaviours
