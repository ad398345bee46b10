#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class ClaimBadgeBehaviour;
class CoinLandingBehaviour;
class MenuFadeBehaviour;
class ModeButtonBehaviour;
class ModeButton_ChapterRequired;
class OpenPanelButton;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "MainMenu", the game's front door, over the playing screen: the title, a
// card per mode (ClassicModeButton, MovesModeButton, CountdownModeButton:
// accent, icon, the player's chapter and level in it; a lock and "Reach
// chapter N" while a challenge mode is locked; the mode that opens later
// last), each starting its mode at the frontier and fading the menu away;
// MainMenuCoinCounter (the balance, where coins fly while the menu shows) and
// MainMenuSettingsButton; and the shortcuts MainMenuProgressButton,
// MainMenuShopButton and MainMenuDailyGiftButton (with a badge while the
// gift is claimable), hidden until the wiring gives them a panel to open.
// It fades in each time it opens; Escape closes it (the level goes on as it
// was), Enter starts Classic. A returning player opens on it when the
// configuration's StartInGame is off.
struct MainMenuView {
    Platform::Ref<Platform::GameObject> Root;  // "MainMenu"
    Platform::Ref<Game::Behaviours::MenuFadeBehaviour> Fade;
    Platform::Ref<Game::Behaviours::ModeButtonBehaviour> Classic;
    Platform::Ref<Game::Behaviours::ModeButton_ChapterRequired> Moves;
    Platform::Ref<Game::Behaviours::ModeButton_ChapterRequired> Countdown;
    Platform::Ref<Game::Behaviours::OpenPanelButton> SettingsButton;
    Platform::Ref<Platform::GameObject> CoinCounter;  // "MainMenuCoinCounter"
    // Lands the coin flights the wiring gives it on CoinCounter while the menu shows.
    Platform::Ref<Game::Behaviours::CoinLandingBehaviour> CoinLanding;
    // Hidden until wired to their panels (see ShowWhenWired in the wiring).
    Platform::Ref<Game::Behaviours::OpenPanelButton> ProgressButton;   // "MainMenuProgressButton"
    Platform::Ref<Game::Behaviours::OpenPanelButton> ShopButton;       // "MainMenuShopButton"
    Platform::Ref<Game::Behaviours::OpenPanelButton> DailyGiftButton;  // "MainMenuDailyGiftButton"
    // Hidden until the wiring hands it a source (_isClaimable).
    Platform::Ref<Game::Behaviours::ClaimBadgeBehaviour> DailyGiftBadge;

    // Builds the menu closed, with the rule that may open it at start.
    static MainMenuView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
