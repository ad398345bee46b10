#include "app/assembly/MainSceneWiring.h"

#include "play/LevelEntity.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "progress/stars/StarDisplayBehaviour.h"
#include "progress/streaks/StreakBreakButton.h"
#include "progress/streaks/StreakOverPopup.h"
#include "rewards/HomeButtonBehaviour.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/LevelEndFlow.h"
#include "rewards/NoThanksButtonBehaviour.h"
#include "screens/OpenPanelButton.h"

namespace App {

namespace {

// A shortcut opens its panel and is shown only once there is one to open.
void ShowWhenWired(Game::Behaviours::OpenPanelButton* button, Platform::GameObject* panel) {
    if (!button) return;
    button->_panel = panel;
    button->gameObject().SetActive(panel != nullptr);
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
        flow->_streakGiftPopup = r.StreakGift.Popup;
    }
    r.LevelComplete.Popup->_level = board;
    r.LevelComplete.Stars->_level = board;
    r.StreakOver.Popup->_level = board;
    r.StreakBreak.Settle->_level = board;
    r.Fail.GiveUp->_levelInput = r.Level.Input;
    r.StreakGift.CoinFlight->SetTarget(r.Level.CoinCounter.Get());
    r.Level.Home->_streakBreakPopup = r.StreakBreak.Popup;

    ShowWhenWired(r.Bar.Settings.Get(), r.Settings.Root.Get());

    // Start-up and menus: home (and leaving through the streak warning) opens
    // the main menu, whose mode cards lead back to play.
    r.Level.Home->_hint = r.MainMenu.Root;
    r.StreakBreak.Leave->_hint = r.MainMenu.Root;
    ShowWhenWired(r.MainMenu.SettingsButton.Get(), r.Settings.Root.Get());
}

}  // namespace App
