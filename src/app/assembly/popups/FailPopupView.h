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
    // The retry for a rewarded video, built hidden in the message's place:
    // where the game has rewarded videos it belongs to the challenge modes,
    // and the message to Classic.
    Platform::Ref<Platform::GameObject> RewardedRetry;  // "RewardedTryAgainButton"
    Platform::Ref<Platform::GameObject> Message;

    static FailPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
