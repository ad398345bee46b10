/*
 * Assembles the coin popup out of a frame, a message and one claim button, then hands the pieces
 * to the component that makes the offer. That component sits on an object of its own beside the
 * popup, so it can run while the popup is closed. The claim button, the coin flight and the sounds
 * are built or chosen first and stored in its fields, and the returned view passes on the parts
 * that later wiring needs.
 */
#include "app/assembly/daily/DailyCoinPopupView.h"

#include "app/assembly/BuildContext.h"
#include "app/assembly/daily/CoinBurst.h"
#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/audio/SynthClips.h"
#include "platform/ui/Button.h"
#include "play/AudioCue.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "rewards/RewardedVideoButtonBehaviour.h"
#include "rewards/daily/ClaimDailyCoinButton.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyElement_CoinMenuPopup.h"

namespace App {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;

DailyCoinPopupView DailyCoinPopupView::Build(GameObject& layer, const BuildContext& context) {
    constexpr float kHeight = 900.0f;
    constexpr float kCoinTop = 320.0f;
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "DailyCoinPopup",
                                                             .cardHeight = kHeight,
                                                             .title = "Free coins",
                                                             .freezesGame = false,
                                                             .closeButtonName = "DailyCoinCloseButton",
                                                             .back = BackRule::PressButton});
    GameObject& card = *p.Card;
    Kit::Icon(card, "Coin", IconId::Coin, {0.5f, 0.0f}, {0.0f, kCoinTop}, 150.0f, PaletteToken::Gold);
    // The text still holds $Count when it is handed to the offer below as _messageText.
    Platform::Text* message = Kit::TextRow(card, "Message", 420.0f, 130.0f,
                                           "Watch a short video for $Count free coins.", Kit::Body(48.0f));
    // The button's own caption is empty because the icon and caption added next take its place.
    Platform::Button* button =
        Kit::WideButton(card, "DailyCoinClaimButton", 630.0f, "", Kit::ButtonKind::Primary);
    Kit::IconCaption(button->gameObject(), "Look", IconId::Play, PaletteToken::InkOnAccent, "Watch video",
                     PaletteToken::InkOnAccent);
    auto* video = button->gameObject().AddComponent<RewardedVideoButtonBehaviour>();
    video->_button = button;
    video->_source = "MenuDailyCoin";
    auto* claim = button->gameObject().AddComponent<ClaimDailyCoinButton>();
    // The popup pays, as the coins land.
    claim->_updateCoinsDirectly = false;

    // The coin icon is measured from the card's top but the burst from the layer's centre, so half
    // the card height comes off: 320 - 900 / 2 = -130, which is 130 above the centre, right on the
    // icon. Change the height or the icon's place through these constants and the two stay
    // together.
    auto* coins = CoinBurst(layer, "DailyCoinCoins", {0.0f, kCoinTop - kHeight / 2.0f});

    GameObject* host = Kit::Child(layer, "DailyCoinOffer");
    // Switched off before the component is added, so the offer is not active while its fields are
    // still being filled.
    host->SetActive(false);
    auto* offer = host->AddComponent<DailyElement_CoinMenuPopup>();
    offer->_target = p.Root;
    offer->_popup = p.Root;
    offer->_activationAnimation = p.Animation;
    offer->_claimButton = claim;
    offer->_coinParticleAnimator = coins;
    // The same key goes to the gift popup and its state object, so the offer follows the claim day
    // of the daily gift. A different key here would cut that tie.
    offer->_giftClaimDay = DailyClaim::kGiftClaimDayKey;
    offer->_claimSound = AudioCue{context.Audio, Platform::ClipId::ButtonClick};
    offer->_arriveSound = AudioCue{context.Audio, Platform::ClipId::Coin};
    offer->_messageText = message;

    DailyCoinPopupView view;
    view.Root = p.Root;
    view.ClaimButton = claim;
    view.ClaimVideo = video;
    view.OfferHost = host;
    view.Offer = offer;
    view.CoinFlight = coins;
    return view;
}

}  // namespace App
