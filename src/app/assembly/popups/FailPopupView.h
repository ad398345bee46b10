#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class FailPopup;
class NoThanksButtonBehaviour;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "FailPopup": the title of the mode's failure, the coin it pays, the retry
// of the mode (TryAgainButton in Classic, KeyTryAgainButton in the challenge
// modes) and NoThanksButton. Every choice is the player's: no Enter, no Escape.
struct FailPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::FailPopup> Popup;
    Platform::Ref<Game::Behaviours::NoThanksButtonBehaviour> GiveUp;  // its _levelInput is the board's input

    static FailPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
