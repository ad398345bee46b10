#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {
class ClaimDailyCoinButton;
class DailyElement_CoinMenuPopup;
class RewardedVideoButtonBehaviour;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "DailyCoinPopup": the day's free coins for a rewarded video, offered on
// the main menu once the daily gift is taken. DailyCoinClaimButton starts
// the video (the ad-backed source becomes ClaimButton->_rewardedButton; until
// there is one the offer is never made); the coins fly to the counter and
// are paid as the first lands. DailyCoinCloseButton and Escape decline.
struct DailyCoinPopupView {
    Platform::Ref<Platform::GameObject> Root;                           // "DailyCoinPopup", active while open
    Platform::Ref<Game::Behaviours::ClaimDailyCoinButton> ClaimButton;  // on "DailyCoinClaimButton"
    // The ad-backed source beside it, for the wiring to give ClaimButton where the game has rewarded videos.
    Platform::Ref<Game::Behaviours::RewardedVideoButtonBehaviour> ClaimVideo;
    // What decides the offer, on an object of its own, built inactive: it
    // offers while it is active, so it belongs under the menu it serves.
    Platform::Ref<Platform::GameObject> OfferHost;  // "DailyCoinOffer"
    Platform::Ref<Game::Behaviours::DailyElement_CoinMenuPopup> Offer;
    // Its target is the coin counter.
    Platform::Ref<Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator> CoinFlight;

    static DailyCoinPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
