#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {
class DailyElementBehaviour;
class DailyGiftPopupBehaviour;
class RewardedVideoButtonBehaviour;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "DailyGiftPopup": three wobbling gift boxes GiftOption0..GiftOption2; the
// picked one flies to the centre and opens on the day's coins, then
// DailyGiftClaimButton (also Enter and Escape) takes them: they fly to the
// coin counter and are paid as the first lands. DailyGiftRewardedButton,
// the doubled claim after a rewarded video, shows only once a rewarded
// source is wired to the popup. Opened again the same UTC day it says the
// gift is taken; DailyGiftCloseButton and Escape close it before a pick.
// It does not stop the game.
struct DailyGiftPopupView {
    Platform::Ref<Platform::GameObject> Root;  // "DailyGiftPopup", active while open
    Platform::Ref<Game::Behaviours::DailyGiftPopupBehaviour> Popup;
    // Its target is the coin counter.
    Platform::Ref<Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator> CoinFlight;
    // Where the ad-backed button goes (its source becomes Popup->_rewardedButton).
    Platform::Ref<Platform::GameObject> RewardedButton;  // "DailyGiftRewardedButton"
    // The ad-backed source on it, for the wiring to give the popup where the game has rewarded videos.
    Platform::Ref<Game::Behaviours::RewardedVideoButtonBehaviour> Video;
    // Always on: whether today's gift is still to be opened (IsOffered and
    // StateChanged), following claims and the turn of the UTC day; give it a
    // _target (a badge) to show while it is.
    Platform::Ref<Game::Behaviours::DailyElementBehaviour> GiftState;

    static DailyGiftPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
