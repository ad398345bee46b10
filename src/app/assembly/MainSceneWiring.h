#pragma once

#include "app/assembly/AppBar.h"
#include "app/assembly/ads/AdControllers.h"
#include "app/assembly/ads/AdsNotReadyPopupView.h"
#include "app/assembly/ads/AppOpenNoticeView.h"
#include "app/assembly/ads/ConsentPopupView.h"
#include "app/assembly/ads/PrePromptPopupView.h"
#include "app/assembly/ads/TestAppOpenView.h"
#include "app/assembly/ads/TestBannerView.h"
#include "app/assembly/ads/TestInterstitialView.h"
#include "app/assembly/ads/TestRewardedView.h"
#include "app/assembly/daily/DailyCoinPopupView.h"
#include "app/assembly/daily/DailyGiftPopupView.h"
#include "app/assembly/hints/HintPanelView.h"
#include "app/assembly/hints/InstructionsPanelView.h"
#include "app/assembly/hints/NoKeysPopupView.h"
#include "app/assembly/hints/NotEnoughCoinsPopupView.h"
#include "app/assembly/hints/YourMovesPanelView.h"
#include "app/assembly/level/LevelScreen.h"
#include "app/assembly/map/ProgressPanelView.h"
#include "app/assembly/menus/IntroView.h"
#include "app/assembly/menus/MainMenuView.h"
#include "app/assembly/menus/ModeUnlockedPopupView.h"
#include "app/assembly/popups/ChapterEndPopupView.h"
#include "app/assembly/popups/FailPopupView.h"
#include "app/assembly/popups/LevelCompletePopupView.h"
#include "app/assembly/popups/StreakBreakPopupView.h"
#include "app/assembly/popups/StreakGiftPopupView.h"
#include "app/assembly/popups/StreakOverPopupView.h"
#include "app/assembly/remote/ForceUpdatePopupView.h"
#include "app/assembly/settings/SettingsPanel.h"
#include "app/assembly/shared/SharedLevelEndPopupView.h"
#include "app/assembly/shared/SharedLevelStripView.h"
#include "app/assembly/shared/ToastView.h"
#include "app/assembly/shop/ShopPanelView.h"
#include "app/assembly/support/DeviceServices.h"
#include "app/assembly/support/DoYouLikePopupView.h"
#include "app/assembly/support/NoConnectionPopupView.h"
#include "app/assembly/support/RatingDialogView.h"
#include "app/assembly/support/SupportAddressPopupView.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class LevelEndFlow;
}

namespace App {

// Advertising, built only where the platform has an ad SDK (all none otherwise).
struct AdsReceipts {
    AdControllers Units;
    TestBannerView Banner;
    PrePromptPopupView PrePrompt;
    ConsentPopupView Consent;
    AdsNotReadyPopupView NotReady;
    AppOpenNoticeView AppOpenNotice;
    TestInterstitialView Interstitial;
    TestRewardedView Rewarded;
    TestAppOpenView AppOpen;
};

// Every receipt of the main scene.
struct MainSceneReceipts {
    AppBar Bar;
    LevelScreen Level;
    LevelCompletePopupView LevelComplete;
    ChapterEndPopupView ChapterEnd;
    FailPopupView Fail;
    StreakGiftPopupView StreakGift;
    StreakOverPopupView StreakOver;
    StreakBreakPopupView StreakBreak;
    SettingsPanel Settings;
    ShopPanelView Shop;
    DailyGiftPopupView DailyGift;
    DailyCoinPopupView DailyCoin;
    ProgressPanelView Map;
    Platform::Ref<Game::Behaviours::LevelEndFlow> EndOfLevel;
    // Start-up and menus.
    MainMenuView MainMenu;
    IntroView Intro;
    ModeUnlockedPopupView ModeUnlocked;
    // Boosters, hints and the guides.
    HintPanelView HintPanel;
    YourMovesPanelView YourMoves;
    NotEnoughCoinsPopupView NotEnoughCoins;
    NoKeysPopupView NoKeys;
    InstructionsPanelView Instructions;
    // Device services: notifications, the rating question, the connection.
    DeviceServices Services;
    DoYouLikePopupView DoYouLike;
    RatingDialogView Rating;
    NoConnectionPopupView NoConnection;
    SupportAddressPopupView SupportAddress;
    // Advertising.
    AdsReceipts Ads;
    // Remote configuration: the forced update, over everything.
    ForceUpdatePopupView ForceUpdate;
    // Shared levels: the strip over the top bar, their end card; the toast over everything.
    SharedLevelStripView SharedStrip;
    SharedLevelEndPopupView SharedEnd;
    ToastView Toast;
};

// The one place that links screens to each other: the board to its result
// popups and the flow that picks them, the home button to the streak warning
// and the main menu, coins in flight to the coin counter, every button that
// opens a panel (settings, map, shop, daily gift) to it, the boosters to
// their panels and popups, the Key retry to its way out without Keys, the
// instructions to the settings; the notification and rating triggers to the
// level, the review to its dialog, the buttons that need the network to the
// no-connection popup; the ads to their screens and the rewarded videos to
// the offers that pay for them. Run before any of them wakes.
void WireMainScene(const MainSceneReceipts& receipts);

}  // namespace App
