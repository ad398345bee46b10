/*
 * Lays out the daily gift popup for two stages, picking a box and claiming what was in it, and
 * gives one behaviour the parts of both. The pick stage lives in a container with the message,
 * three boxes and a hint; a second container replaces it when the gift is already taken. The
 * reward and the claim buttons start hidden, and the behaviour also receives the smaller card and
 * well sizes and the second text positions for the stage after the reveal. A separate state object
 * on the layer shares the popup's claim day key, so it can report on the gift while the popup is
 * closed.
 */
#include "app/assembly/daily/DailyGiftPopupView.h"

#include <array>
#include <string>

#include "app/assembly/BuildContext.h"
#include "app/assembly/daily/CoinBurst.h"
#include "app/assembly/kit/PopupFrame.h"
#include "app/assembly/kit/ScreenKit.h"
#include "platform/audio/SynthClips.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/AudioCue.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "rewards/RewardedVideoButtonBehaviour.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyElementBehaviour.h"
#include "rewards/daily/DailyGiftPopupBehaviour.h"
#include "rewards/daily/GiftOptionElementBehaviour.h"

namespace App {

namespace {

namespace Layout = Game::Presentation::Layout;
using namespace Game::Behaviours;
using Game::Presentation::PaletteToken;
using Platform::GameObject;
using Platform::IconId;
using Platform::Sprite;
using Platform::Vector2;

// Positions from the card's centre (down is positive), before a pick and after the reveal.
constexpr Vector2 kCardSize{Layout::CardWidth, 1200.0f};
// Shrinking from 1200 to 1120 about the centre moves the card's top edge from -600 to -560. The
// title positions follow it: a 100 high title at -490, then at -450, starts 60 below the edge both
// times.
constexpr Vector2 kCardSmallSize{Layout::CardWidth, 1120.0f};
constexpr Vector2 kWellSize{Layout::CardContentWidth + 20.0f, 560.0f};
// Around kWellCentre the large well spans -260 to 300 and the small one -180 to 220. The claim
// buttons rely on the smaller span.
constexpr Vector2 kWellSmallSize{Layout::CardContentWidth + 20.0f, 400.0f};
constexpr Vector2 kWellCentre{0.0f, 20.0f};
constexpr Vector2 kTitle{0.0f, -490.0f};
constexpr Vector2 kTitleAfter{0.0f, -450.0f};
constexpr Vector2 kMessage{0.0f, -395.0f};
constexpr Vector2 kMessageAfter{0.0f, -360.0f};
// The opened box, 220 high, covers -170 to 50 and the reward, 130 high, covers 65 to 195, so both
// fit one above the other in the small well.
constexpr Vector2 kOpenedBox{0.0f, -60.0f};
constexpr Vector2 kReward{0.0f, 130.0f};
constexpr float kBoxSize = 220.0f;
// With boxes 220 wide, this pitch leaves 30 between neighbours.
constexpr float kBoxPitch = 250.0f;
constexpr Vector2 kClaimButtonSize{600.0f, 128.0f};

// Places by the parent's centre, so the constants above hold for the card and equally for
// containers that fill it.
GameObject* Centred(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    return Kit::Placed(parent, name, {0.5f, 0.5f}, position, size);
}

// A corner radius of half the height, 64, gives the button fully round ends. The kind sets just
// the fill here; the caller adds the caption.
Platform::Button* ClaimButton(GameObject& parent, const std::string& name, float y, Kit::ButtonKind kind) {
    GameObject* object = Centred(parent, name, {0.0f, y}, kClaimButtonSize);
    return Kit::MakeButton(*object, Sprite::RoundedRect(kClaimButtonSize.y / 2.0f), Kit::FillOf(kind));
}

// A gift on its plate: the closed box, and the open one with the coins that were in it.
GiftOptionElementBehaviour* GiftOption(GameObject& parent, int index, PaletteToken accent) {
    // Index 1 is the middle box: 0, 1 and 2 give x = -250, 0 and 250.
    const float x = kBoxPitch * static_cast<float>(index - 1);
    GameObject* root =
        Centred(parent, "GiftOption" + std::to_string(index), {x, kWellCentre.y}, {kBoxSize, kBoxSize});
    Platform::Image* plate = Kit::AddImage(*root, Sprite::Circle(), PaletteToken::Surface, true);
    auto* button = root->AddComponent<Platform::Button>();
    button->SetTargetGraphic(plate);

    // The closed and the open box fill the same root, one over the other, and the open one is
    // switched off at the end, so a new option shows closed.
    GameObject* closed = Kit::Filled(*root, "Box");
    Kit::Icon(*closed, "Gift", IconId::Gift, {0.5f, 0.5f}, {0.0f, 0.0f}, kBoxSize * 0.62f, accent);

    GameObject* opened = Kit::Filled(*root, "OpenBox");
    Kit::AddImage(*Centred(*opened, "Base", {0.0f, 34.0f}, {112.0f, 76.0f}), Sprite::RoundedRect(10.0f),
                  accent);
    // Raised above the base, moved left and tilted, the lid makes the box read as open.
    GameObject* lid = Centred(*opened, "Lid", {-34.0f, -44.0f}, {130.0f, 30.0f});
    Kit::AddImage(*lid, Sprite::RoundedRect(8.0f), accent);
    lid->transform().SetLocalRotation(24.0f);
    // The coins have a holder of their own because the option takes them as _openedIcon, apart
    // from the container around them.
    GameObject* coins = Centred(*opened, "Coins", {18.0f, -18.0f}, {84.0f, 84.0f});
    Kit::Icon(*coins, "Coin", IconId::Coin, {0.5f, 0.5f}, {0.0f, 0.0f}, 84.0f, PaletteToken::Gold);
    opened->SetActive(false);

    auto* pop = root->AddComponent<ActivationAnimationBehaviour>();
    // Keeps the pop independent of the game's time scale, so slowed or stopped time does not hold
    // it.
    pop->SetIgnoreTimescale(true);
    auto* option = root->AddComponent<GiftOptionElementBehaviour>();
    option->_button = button;
    option->_activationAnimation = pop;
    option->_image = closed;
    option->_openedIcon = coins;
    option->_openedContainer = opened;
    option->_animationDuration = 0.45f;
    // Staggers the boxes so they do not wobble in step: delays of 0, 0.18 and 0.36.
    option->_wobbleDelay = 0.18f * static_cast<float>(index);
    return option;
}

}  // namespace

DailyGiftPopupView DailyGiftPopupView::Build(GameObject& layer, const BuildContext& context) {
    // No title is passed to the frame: the popup moves its title after the reveal, so the label is
    // made below, where its reference can be kept.
    const Kit::PopupFrame p = Kit::PopupFrame::Build(layer, {.id = "DailyGiftPopup",
                                                             .cardHeight = kCardSize.y,
                                                             .freezesGame = false,
                                                             .closeButtonName = "DailyGiftCloseButton",
                                                             .back = BackRule::PressButton});
    GameObject& card = *p.Card;
    // Made before the title, boxes and reward so that they are drawn over it.
    GameObject* well = Centred(card, "Well", kWellCentre, kWellSize);
    Kit::AddImage(*well, Sprite::RoundedRect(Layout::CardRowRadius), PaletteToken::SurfaceSunken);
    Platform::Text* title =
        Kit::Label(*Centred(card, "DailyGiftTitle", kTitle, {Layout::CardContentWidth, 100.0f}), "Daily Gift",
                   Kit::Title());

    GameObject* offer = Kit::Filled(card, "GiftOffer");
    Platform::Text* message =
        Kit::Label(*Centred(*offer, "DailyGiftMessage", kMessage, {Layout::CardContentWidth, 80.0f}),
                   "Pick a box!", Kit::Strong(52.0f, PaletteToken::Muted));
    constexpr std::array<PaletteToken, 3> kAccents{PaletteToken::AccentClassic, PaletteToken::AccentMoves,
                                                   PaletteToken::AccentCountdown};
    std::vector<Platform::Ref<GiftOptionElementBehaviour>> options;
    // The count of three is tied to kAccents and to the centring in GiftOption. A fourth box would
    // need its own accent and would land at x = 500, leaving the row off centre.
    for (int i = 0; i < 3; ++i) options.emplace_back(GiftOption(*offer, i, kAccents[static_cast<size_t>(i)]));
    GameObject* hint = Centred(*offer, "GiftHint", {0.0f, 400.0f}, {Layout::CardContentWidth, 100.0f});
    Kit::Label(*hint, "One of them holds today's coins.", Kit::Body(44.0f));

    GameObject* taken = Kit::Filled(card, "GiftTaken");
    Kit::Icon(*taken, "Gift", IconId::Gift, {0.5f, 0.5f}, {0.0f, -40.0f}, 220.0f, PaletteToken::Muted);
    Kit::Label(*Centred(*taken, "GiftTakenText", {0.0f, 360.0f}, {Layout::CardContentWidth, 160.0f}),
               "Today's gift is open. A new one waits tomorrow.", Kit::Body(46.0f));
    // Starts hidden as the counterpart of GiftOffer; the popup gets the two as _claimedTarget and
    // _target.
    taken->SetActive(false);

    // A child of the card, not of GiftOffer, so hiding the offer does not hide the reward. The
    // "+0" is a placeholder for the popup to overwrite through _amountText.
    GameObject* reward = Centred(card, "Reward", kReward, {420.0f, 130.0f});
    Kit::Icon(*reward, "Coin", IconId::Coin, {0.5f, 0.5f}, {-90.0f, 0.0f}, 104.0f, PaletteToken::Gold);
    Platform::Text* amount =
        Kit::Label(*Centred(*reward, "Amount", {60.0f, 0.0f}, {220.0f, 120.0f}), "+0", Kit::Strong(84.0f));
    reward->SetActive(false);

    // These buttons suit the shrunken layout: the upper one starts at 310 - 64 = 246, inside the
    // large well, which ends at 300, but 26 below the small one. The lower one ends at 524, within
    // the small card's edge at 560.
    GameObject* claims = Kit::Filled(card, "ClaimButtons");
    Platform::Button* rewarded =
        ClaimButton(*claims, "DailyGiftRewardedButton", 310.0f, Kit::ButtonKind::Secondary);
    // The caption part is kept because the popup needs the label to put the real amount in place
    // of "+0".
    Kit::IconCaptionParts rewardedLook =
        Kit::IconCaption(rewarded->gameObject(), "Look", IconId::Play, PaletteToken::AccentClassic,
                         "Claim +0", PaletteToken::Ink);
    // Switched off by itself as well as through its container, so turning ClaimButtons on shows
    // just the plain claim.
    rewarded->gameObject().SetActive(false);
    auto* video = rewarded->gameObject().AddComponent<RewardedVideoButtonBehaviour>();
    video->_button = rewarded;
    video->_source = "DailyGift";
    Platform::Button* claim = ClaimButton(*claims, "DailyGiftClaimButton", 460.0f, Kit::ButtonKind::Primary);
    Kit::Label(*Kit::Filled(claim->gameObject(), "Caption", Layout::ButtonCaptionInset, 0.0f,
                            Layout::ButtonCaptionInset, 0.0f),
               "Claim", Kit::Strong(Layout::ButtonText, PaletteToken::InkOnAccent));
    claims->SetActive(false);

    // The coins burst from the amount, in the layer (the card's centre is the layer's).
    auto* coins = CoinBurst(layer, "DailyGiftCoins", kReward);

    auto* popup = p.Root->AddComponent<DailyGiftPopupBehaviour>();
    popup->_claimDayStatKey = DailyClaim::kGiftClaimDayKey;
    popup->_target = offer;
    popup->_claimedTarget = taken;
    popup->_activationAnimation = p.Animation;
    popup->_giftOptions = options;
    // Both points use the same centre-based coordinates as the boxes, whose parent fills the card.
    // A box moved to _centerPoint therefore lands where the middle one started.
    popup->_centerPoint = kWellCentre;
    popup->_topPoint = kOpenedBox;
    popup->_rewardContainer = reward;
    popup->_amountText = amount;
    popup->_dailyGiftText = title;
    popup->_messageText = message;
    popup->_rewardedButtonText = rewardedLook.Caption;
    popup->_dailyGiftSecondaryPosition = kTitleAfter;
    popup->_messageSecondaryPosition = kMessageAfter;
    popup->_claimButton = claim;
    popup->_claimButtonContainer = claims;
    popup->_frame = &card;
    popup->_maskFrame = well;
    popup->_giftOpenSound = AudioCue{context.Audio, Platform::ClipId::GiftOpen};
    popup->_arriveSound = AudioCue{context.Audio, Platform::ClipId::Coin};
    popup->_coinParticle = coins;
    popup->_frameSmallSize = kCardSmallSize;
    popup->_maskFrameSmallSize = kWellSmallSize;
    popup->_closeDelay = 1.8f;
    popup->_closeButton = p.Close;
    popup->_stackedPanel = p.Stacked;
    popup->_pickHint = hint;

    // The gift's state for whoever shows it elsewhere (a menu badge).
    auto* state = Kit::Child(layer, "DailyGiftState")->AddComponent<DailyElementBehaviour>();
    // Must be the key given to the popup above, or this state would not follow the popup's claims.
    state->_claimDayStatKey = DailyClaim::kGiftClaimDayKey;
    state->_followChanges = true;

    DailyGiftPopupView view;
    view.Root = p.Root;
    view.Popup = popup;
    view.CoinFlight = coins;
    view.RewardedButton = &rewarded->gameObject();
    view.Video = video;
    view.GiftState = state;
    return view;
}

}  // namespace App
