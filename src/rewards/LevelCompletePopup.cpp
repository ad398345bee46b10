/*
 * Fills the card of a won level from its result number, opens it, and replays the level on
 * request. Show writes the texts, hands the number to the stars and the continue button, then
 * activates the object; the retry click is subscribed only while the popup is enabled.
 */
#include "rewards/LevelCompletePopup.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "rewards/CardFitBehaviour.h"
#include "rewards/NextPuzzleButton.h"
#include "screens/PanelBehaviour.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void LevelCompletePopup::OnEnable() {
    if (Platform::Button* button = _tryAgainButton.Get())
        _live += button->onClick.Subscribe(this, &LevelCompletePopup::OnTryAgain);
}

void LevelCompletePopup::OnDisable() {
    _live.Clear();
}

void LevelCompletePopup::Show(int selectedNumber) {
    const LevelEntity* level = _level.Get();
    // Without a level or its data the target counts as 0.
    const int target = level && level->Data() ? level->Data()->TargetNumber : 0;
    // 64 bits, because two ints can lie further apart than an int can hold.
    const std::int64_t difference = StarLightingBehaviour::Distance(target, selectedNumber);
    if (Platform::Text* text = _targetText.Get()) text->SetText("Target: " + std::to_string(target));
    if (Platform::Text* text = _yourScoreText.Get()) text->SetText(std::to_string(selectedNumber));
    if (Platform::Text* text = _diferenceText.Get())
        text->SetText("Difference: " + std::to_string(difference));
    if (Platform::GameObject* key = _keyElement.Get()) key->SetActive(false);
    // With target 24, a result of 23 offers another try; 24 hides it.
    if (Platform::GameObject* keepTrying = _keepTryButton.Get())
        keepTrying->SetActive(selectedNumber != target);
    if (StarDisplayBehaviour* stars = _starsElement.Get()) stars->Set(selectedNumber);
    // The button keeps this number for passing the level later, so it must be set before the
    // player can press it.
    if (NextPuzzleButton* next = _continueButton.Get()) next->Set(selectedNumber);
    gameObject().SetActive(true);
    // After activation: the moves list fills itself then.
    if (CardFitBehaviour* fit = _cardFit.Get()) fit->Fit();
}

void LevelCompletePopup::OnTryAgain() {
    gameObject().SetActive(false);
    if (ILevelSession* session = ILevelSession::Current()) session->ReloadLevel();
}

}  // namespace Game::Behaviours
