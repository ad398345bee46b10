#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

class CardFitBehaviour;
class LevelEntity;
class NextPuzzleButton;
class PanelBehaviour;
class StarDisplayBehaviour;

// The result of a won level that is not the last of its chapter: target,
// result, difference and stars, continue and (when not perfect) try again.
class LevelCompletePopup : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::GameObject> _keepTryButton;  // shown when the result missed the target
    Platform::Ref<Platform::GameObject> _keyElement;
    Platform::Ref<Platform::Text> _targetText;
    Platform::Ref<Platform::Text> _yourScoreText;
    Platform::Ref<Platform::Text> _diferenceText;
    Platform::Ref<StarDisplayBehaviour> _starsElement;
    Platform::Ref<Platform::Button> _tryAgainButton;  // a free replay; may be absent
    Platform::Ref<NextPuzzleButton> _continueButton;
    Platform::Ref<PanelBehaviour> _popupBehaviour;
    Platform::Ref<CardFitBehaviour> _cardFit;  // sizes the card to what it shows; may be absent
    // ----

    PanelBehaviour* PopupBehaviour() const { return _popupBehaviour.Get(); }

    void Show(int selectedNumber);
    // Closes the popup and plays the same level again.
    void OnTryAgain();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
