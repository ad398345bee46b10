#include "app/assembly/MainSceneWiring.h"

#include "ads/AppOpenAdManager.h"
#include "ads/ConsentFlowController.h"
#include "ads/RewardedVideoManager.h"
#include "hints/HintButtonBehaviour.h"
#include "hints/HintElementBehaviour.h"
#include "hints/InGameMenuController.h"
#include "hints/NoKeysPopup.h"
#include "hints/ProgressClickHandBehaviour.h"
#include "hints/SkipButtonBehaviour.h"
#include "hints/SolutionDisplayElementBehaviour.h"
#include "hints/YourMovesElementBehaviour.h"
#include "menus/ClaimBadgeBehaviour.h"
#include "menus/CoinLandingBehaviour.h"
#include "menus/MenuFadeBehaviour.h"
#include "outreach/ContactButtonBehaviour.h"
#include "outreach/DoYouLikePopupBehaviour.h"
#include "outreach/NotificationRequestBehaviour.h"
#include "outreach/RateUsController.h"
#include "outreach/RatingDialogBehaviour.h"
#include "platform/ads/TestAdNetwork.h"
#include "play/LevelEntity.h"
#include "play/ModeAccentBehaviour.h"
#include "play/MovesButtonBehaviour.h"
#include "play/SharedLevelStripBehaviour.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "progress/streaks/StreakBreakButton.h"
#include "progress/streaks/StreakOverPopup.h"
#include "rewards/FailPopup.h"
#include "rewards/HomeButtonBehaviour.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/LevelEndFlow.h"
#include "rewards/LevelResultBehaviour.h"
#include "rewards/NoThanksButtonBehaviour.h"
#include "rewards/RewardedVideoButtonBehaviour.h"
#include "rewards/ShareResultButton.h"
#include "rewards/SharedLevelEndPopup.h"
#include "rewards/TryAgainButton_Key.h"
#include "rewards/TryAgainButton_LevelComplete.h"
#include "rewards/daily/ClaimDailyCoinButton.h"
#include "rewards/daily/DailyCoinShopElementBehaviour.h"
#include "rewards/daily/DailyElementBehaviour.h"
#include "rewards/daily/DailyGiftPopupBehaviour.h"
#include "screens/OpenPanelButton.h"

namespace App {

namespace {

// A shortcut opens its panel and is shown only once there is one to open.
void ShowWhenWired(Game::Behaviours::OpenPanelButton* button, Platform::GameObject* panel) {
    if (!button) return;
    button->_panel = panel;
    button->gameObject().SetActive(panel != nullptr);
}

// Boosters, hints, the player's moves and the guides.
void WireHints(const MainSceneReceipts& r) {
    Game::Behaviours::LevelEntity* board = r.Level.Board.Get();
    r.Level.Skip->_notEnoughCoinsPopup = r.NotEnoughCoins.Root;
    r.Level.Hint->_notEnoughCoinsPopup = r.NotEnoughCoins.Root;
    r.Level.Hint->_hintPopup = r.HintPanel.Root;
    r.HintPanel.Panel->_level = board;
    r.Level.Moves->_movesElement = r.YourMoves.Root;
    r.YourMoves.Panel->_input = r.Level.Input;
    r.LevelComplete.Moves->_levelInput = r.Level.Input;
    // Without Keys the retry offers them: the shop once there is one, else the popup.
    if (auto* retry = r.Fail.Root->GetComponentInChildren<Game::Behaviours::TryAgainButton_Key>(true))
        retry->_shopPanel = r.NoKeys.Offer;
    if (auto* retry =
            r.LevelComplete.Root->GetComponentInChildren<Game::Behaviours::TryAgainButton_LevelComplete>(
                true))
        retry->_shopPanel = r.NoKeys.Offer;
    r.Settings.Menu->TutorialController = r.Instructions.Controller;
    // The map's invitation points at the map's button, shown once it has a map to open.
    if (Game::Behaviours::OpenPanelButton* map = r.Level.ProgressButton.Get())
        r.Level.ProgressHand->_point = &map->gameObject();
}

// Notifications, the rating question and the connection.
void WireDeviceServices(const MainSceneReceipts& r) {
    r.Services.NotificationRequest->_level = r.Level.Board;
    r.Services.RateUs->_review = r.Rating.Dialog.Get();
    r.DoYouLike.Question->_levelController = r.Level.Controller;
    // The review needs the store.
    r.NoConnection.Guard(r.DoYouLike.YesButton.Get());
    // "Contact us" shows the address too, for a player whose mail program does not open.
    if (Game::Behaviours::ContactButtonBehaviour* contact = r.Settings.Contact.Get()) {
        contact->_addressCard = r.SupportAddress.Root;
        contact->_addressMessage = r.SupportAddress.Message;
        contact->_addressText = r.SupportAddress.Address;
    }
}

// Advertising: the units to their popups, the consent flow to its question,
// the test network to the screens it draws on, and the rewarded videos to
// what they pay for: the fail popup's retry in the challenge modes (in the
// place of its message), the daily gift's doubled claim, the daily coins of
// the shop and of the menu, each of the last three saying so when offline.
// Without an ad SDK none of these is offered.
void WireAds(const MainSceneReceipts& r) {
    using Game::Behaviours::GameMode;
    using Platform::Ads::AdFormat;
    const AdsReceipts& ads = r.Ads;
    if (!ads.Units.Pacing) return;
    ads.Units.Rewarded->_adsNotReadyPopup = ads.NotReady.Root;
    ads.Units.AppOpen->_informationPopup = ads.AppOpenNotice.Root;
    ads.Units.Consent->_preAttPopup = ads.PrePrompt.Popup;
    ads.Units.Consent->_consentPrompt = ads.Consent.Popup;
    if (auto* network = dynamic_cast<Platform::Ads::TestAdNetwork*>(Platform::Ads::AdMediation::Current())) {
        network->SetOverlay(AdFormat::Interstitial, ads.Interstitial.Overlay.Get());
        network->SetOverlay(AdFormat::Rewarded, ads.Rewarded.Overlay.Get());
        network->SetOverlay(AdFormat::AppOpen, ads.AppOpen.Overlay.Get());
        network->SetBanner(ads.Banner.Strip.Get());
    }

    auto& modes = r.Fail.Popup->_modeObjects;
    modes[GameMode::Classic].Items.emplace_back(r.Fail.Message);
    for (GameMode mode : {GameMode::Moves, GameMode::Countdown})
        modes[mode].Items.emplace_back(r.Fail.RewardedRetry);
    r.DailyGift.Popup->_rewardedButton = r.DailyGift.Video.Get();
    r.Shop.DailyCoins->_rewardedButton = r.Shop.DailyCoinVideo.Get();
    r.DailyCoin.ClaimButton->_rewardedButton = r.DailyCoin.ClaimVideo.Get();
    for (const auto* video :
         {r.DailyGift.Video.Get(), r.Shop.DailyCoinVideo.Get(), r.DailyCoin.ClaimVideo.Get()})
        r.NoConnection.Guard(video->_button.Get());
}

// Shared levels: the strip hides the boosters and the coins, the end card and every Share
// read the board, and "Copied" (or a refused link) goes to the toast.
void WireSharedLevel(const MainSceneReceipts& r) {
    Game::Behaviours::LevelEntity* board = r.Level.Board.Get();
    Game::Behaviours::SharedLevelStripBehaviour* strip = r.SharedStrip.Strip.Get();
    strip->_level = board;
    strip->_toast = r.Toast.Toast;
    // The coins stand above the popups (for the coins in flight), so they would cover the strip.
    strip->_hiddenWhileShared = {&r.Level.Skip->gameObject(), &r.Level.Hint->gameObject(),
                                 r.Level.CoinCounter};
    r.EndOfLevel->_sharedLevelEndPopup = r.SharedEnd.Popup;
    r.SharedEnd.Popup->_level = board;
    r.SharedEnd.Stars->_level = board;
    for (Game::Behaviours::ShareResultButton* share :
         {r.SharedEnd.Share.Get(), r.LevelComplete.Share.Get(), r.ChapterEnd.Share.Get()}) {
        share->_level = board;
        share->_toast = r.Toast.Toast;
    }
}

}  // namespace

void WireMainScene(const MainSceneReceipts& r) {
    Game::Behaviours::LevelEntity* board = r.Level.Board.Get();

    if (auto* flow = r.EndOfLevel.Get()) {
        flow->_level = board;
        flow->_streakOverPopup = r.StreakOver.Popup;
        flow->_failPopup = r.Fail.Popup;
        flow->_levelCompletePopup = r.LevelComplete.Popup;
        flow->_chapterEndController = r.ChapterEnd.Controller;
        flow->_chapterEndResult = r.ChapterEnd.Result;
        flow->_streakGiftPopup = r.StreakGift.Popup;
    }
    r.LevelComplete.Popup->_level = board;
    r.LevelComplete.Stars->_level = board;
    r.ChapterEnd.Result->_level = board;
    r.ChapterEnd.Result->_starsElement->_level = board;
    r.StreakOver.Popup->_level = board;
    r.StreakBreak.Settle->_level = board;
    r.Fail.GiveUp->_levelInput = r.Level.Input;
    r.StreakGift.CoinFlight->SetTarget(r.Level.CoinCounter.Get());
    r.Level.Home->_streakBreakPopup = r.StreakBreak.Popup;

    ShowWhenWired(r.Bar.Settings.Get(), r.Settings.Root.Get());

    // The shop and the daily offers: their coins land on the level screen's
    // counter, and on the menu's while the menu shows.
    ShowWhenWired(r.Level.ShopButton.Get(), r.Shop.Root.Get());
    r.DailyGift.CoinFlight->SetTarget(r.Level.CoinCounter.Get());
    r.DailyCoin.CoinFlight->SetTarget(r.Level.CoinCounter.Get());
    r.MainMenu.CoinLanding->_flights = {r.DailyGift.CoinFlight, r.DailyCoin.CoinFlight};
    r.MainMenu.CoinLanding->_otherwise = r.Level.CoinCounter;
    // The progress map: opened from the level screen, in the accent of the mode on the board.
    r.Map.Accent->_level = board;
    ShowWhenWired(r.Level.ProgressButton.Get(), r.Map.Root.Get());
    // Start-up and menus: home (and leaving through the streak warning) opens
    // the main menu, whose mode cards lead back to play.
    r.Level.Home->_hint = r.MainMenu.Root;
    r.StreakBreak.Leave->_hint = r.MainMenu.Root;
    ShowWhenWired(r.MainMenu.SettingsButton.Get(), r.Settings.Root.Get());
    // The menu's ways to the map, the shop and the daily gift; a level picked
    // on the map (or by a mode card) lets the menu give way to it.
    ShowWhenWired(r.MainMenu.ProgressButton.Get(), r.Map.Root.Get());
    ShowWhenWired(r.MainMenu.ShopButton.Get(), r.Shop.Root.Get());
    ShowWhenWired(r.MainMenu.DailyGiftButton.Get(), r.DailyGift.Root.Get());
    r.MainMenu.Fade->_level = board;
    r.MainMenu.DailyGiftBadge->_isClaimable = [gift = r.DailyGift.GiftState] {
        return gift && gift->IsOffered();
    };
    // The menu's daily-coins offer acts only while the menu shows.
    if (Platform::GameObject* offer = r.DailyCoin.OfferHost.Get()) {
        offer->SetParent(r.MainMenu.Root.Get());
        offer->SetActive(true);
    }
    WireHints(r);
    WireDeviceServices(r);
    WireAds(r);
    WireSharedLevel(r);
}

}  // namespace App
