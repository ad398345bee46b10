#include "app/assembly/MainScene.h"

#include "analytics/AppAnalyticsController.h"
#include "analytics/EngineAnalyticsController.h"
#include "analytics/PlayTimeTrackingBehaviour.h"
#include "analytics/ProgressionAnalyticsController.h"
#include "analytics/SocialSdkController.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/support/DeviceServices.h"
#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "platform/ads/IAdMediation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PageAccessibility.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/LevelController.h"
#include "presentation/themes/ClearColorBehaviour.h"
#include "presentation/themes/ThemeController.h"
#include "progress/stars/StarController.h"
#include "remote/AppDataRemoteInitializer.h"
#include "remote/RemoteConfigController.h"
#include "rewards/LevelEndFlow.h"
#include "screens/GameController.h"
#include "screens/PanelStack.h"
#include "screens/PopupQueueController.h"
#include "services/audio/SoundController.h"
#include "services/haptics/VibrationController.h"
#include "services/toggles/AccessibilitySettings.h"

namespace App {

namespace {

using Platform::GameObject;

// App-wide controllers first: the scheduler must be awake before the player
// record starts its save loop.
void BuildControllers(Platform::Scene& scene, const BuildContext& context) {
    GameObject* controllers = scene.CreateObject("Controllers");
    controllers->AddComponent<Essentials::PoolSystem::PoolController>();
    controllers->AddComponent<Essentials::Controllers::CoroutineController>();
    controllers->AddComponent<Game::Controllers::GameController>();
    controllers->AddComponent<Game::Controllers::PopupQueueController>();
    controllers->AddComponent<Game::Controllers::PanelStack>();
    controllers->AddComponent<Game::Controllers::ThemeController>();
    controllers->AddComponent<Game::Controllers::SoundController>()->SetAudio(context.Audio);
    controllers->AddComponent<Game::Controllers::VibrationController>();
}

// The analytics services start as these are created; every event of the level
// controller's start-up waits for them. The social SDK's object outlives the scene.
void BuildAnalytics(Platform::Scene& scene) {
    GameObject* analytics = scene.CreateObject("Analytics");
    analytics->AddComponent<Korvanta::AppAnalyticsController>();
    analytics->AddComponent<Game::Controllers::ProgressionAnalyticsController>()->_initializeOnLoad = true;
    analytics->AddComponent<Game::Controllers::EngineAnalyticsController>();
    analytics->AddComponent<Game::Behaviours::PlayTimeTrackingBehaviour>();
    scene.CreateObject("SocialSdk")->AddComponent<Game::Controllers::SocialSdkController>();
}

// The remote configuration decides once the app analytics is ready (or its
// time limit runs out); the new player's starting assets wait for it.
void BuildRemoteConfig(Platform::Scene& scene) {
    GameObject* remote = scene.CreateObject("RemoteConfig");
    remote->AddComponent<Korvanta::RemoteConfigController>();
    remote->AddComponent<Game::Behaviours::AppDataRemoteInitializer>();
}

GameObject* Layer(Platform::Scene& scene, const char* name, int sortOrder) {
    GameObject* layer = scene.CreateObject(name);
    layer->AddComponent<Platform::UiRoot>()->SetSortOrder(sortOrder);
    Platform::UiLayout::Stretch(layer->transform());
    return layer;
}

}  // namespace

MainSceneReceipts MainScene::Build(Platform::Scene& scene, const BuildContext& context) {
    BuildControllers(scene, context);
    BuildAnalytics(scene);
    // Device services (after the scheduler: the connection check starts its loop at once).
    const DeviceServices services = DeviceServices::Build(scene);
    // The stored text size and reduced motion hold from the first frame; a
    // page's prefers-reduced-motion is the first-run default.
    if (const std::optional<bool> prefers = Platform::PrefersReducedMotion())
        Game::Controllers::AccessibilitySettings::SetReducedMotionDefault(*prefers);
    Game::Controllers::AccessibilitySettings::Apply();
    BuildRemoteConfig(scene);
    GameObject* canvas = Layer(scene, "Canvas", 0);
    Kit::Paint(*canvas->AddComponent<Platform::Image>(Platform::Sprite::Rectangle()),
               Game::Presentation::PaletteToken::Background);
    canvas->AddComponent<Game::Behaviours::ClearColorBehaviour>();
    // Between the playing screen and the popups: the menu and the intro cover
    // the first, and every popup (settings, shop, map, gift) opens over them.
    GameObject* menus = Layer(scene, "MenuLayer", 5);
    GameObject* popups = Layer(scene, "PopupLayer", 10);
    // The forced update covers every other screen and popup, the full-screen ads (20) too.
    GameObject* forceUpdate = Layer(scene, "ForceUpdateLayer", 30);

    MainSceneReceipts r;
    r.Services = services;
    r.Level = LevelScreen::Build(*canvas, context);
    r.Bar = AppBar::Build(*canvas, context);
    r.SharedStrip = SharedLevelStripView::Build(*canvas, context);
    r.MainMenu = MainMenuView::Build(*menus, context);
    r.Intro = IntroView::Build(*menus, context);
    r.StreakBreak = StreakBreakPopupView::Build(*popups, context);
    r.StreakOver = StreakOverPopupView::Build(*popups, context);
    r.Fail = FailPopupView::Build(*popups, context);
    r.LevelComplete = LevelCompletePopupView::Build(*popups, context);
    r.ChapterEnd = ChapterEndPopupView::Build(*popups, context);
    r.SharedEnd = SharedLevelEndPopupView::Build(*popups, context);
    r.StreakGift = StreakGiftPopupView::Build(*popups, context);
    r.ModeUnlocked = ModeUnlockedPopupView::Build(*popups, context);
    r.Map = ProgressPanelView::Build(*popups, context);
    r.HintPanel = HintPanelView::Build(*popups, context);
    r.YourMoves = YourMovesPanelView::Build(*popups, context);
    // The shop and the daily offers: over every screen the shop opens from
    // (the end-of-level popups, the map, the hint panel), under the settings.
    r.Shop = ShopPanelView::Build(*popups, context);
    r.DailyGift = DailyGiftPopupView::Build(*popups, context);
    r.DailyCoin = DailyCoinPopupView::Build(*popups, context);
    r.NotEnoughCoins = NotEnoughCoinsPopupView::Build(*popups, context);
    r.NoKeys = NoKeysPopupView::Build(*popups, context);
    r.Settings = SettingsPanel::Build(*popups, context);
    r.Instructions = InstructionsPanelView::Build(*popups, context);
    r.ForceUpdate = ForceUpdatePopupView::Build(*forceUpdate, context);
    // "Copied" and a refused level link show over every popup, under the forced update.
    r.Toast = ToastView::Build(*Layer(scene, "ToastLayer", 15), context);
    r.EndOfLevel = Kit::Child(*popups, "LevelEndFlow")->AddComponent<Game::Behaviours::LevelEndFlow>();
    // Advertising, where the platform has an ad SDK: the units, pacing and
    // consent; the banner over the playing screen only; the consent question
    // over the menus, under every popup; the full-screen ads over everything.
    if (Platform::Ads::AdMediation::Current()) {
        r.Ads.Units = AdControllers::Build(scene);
        r.Ads.Banner = TestBannerView::Build(*Layer(scene, "BannerLayer", 1), context);
        GameObject* consent = Layer(scene, "ConsentLayer", 6);
        r.Ads.PrePrompt = PrePromptPopupView::Build(*consent, context);
        r.Ads.Consent = ConsentPopupView::Build(*consent, context);
        r.Ads.NotReady = AdsNotReadyPopupView::Build(*popups, context);
        GameObject* ads = Layer(scene, "AdLayer", 20);
        r.Ads.AppOpenNotice = AppOpenNoticeView::Build(*ads, context);
        r.Ads.Interstitial = TestInterstitialView::Build(*ads, context);
        r.Ads.Rewarded = TestRewardedView::Build(*ads, context);
        r.Ads.AppOpen = TestAppOpenView::Build(*ads, context);
    }
    // The rating question and dialog follow the end-of-level popups; the
    // no-connection popup opens over anything, so it comes last.
    r.DoYouLike = DoYouLikePopupView::Build(*popups, context);
    r.Rating = RatingDialogView::Build(*popups, context);
    r.SupportAddress = SupportAddressPopupView::Build(*popups, context);
    r.NoConnection = NoConnectionPopupView::Build(*popups, context);
    // After the screen: the star records wait for the level controller's start-up.
    scene.CreateObject("Stars")->AddComponent<Game::Behaviours::StarController>();

    WireMainScene(r);
    if (auto* ui = Platform::UiSystem::Current()) r.Level.Controller->_display = ui->GetDisplay();
    r.Level.Root->SetActive(true);
    return r;
}

}  // namespace App
