#pragma once

#include "app/assembly/AppBar.h"
#include "app/assembly/hints/HintPanelView.h"
#include "app/assembly/hints/InstructionsPanelView.h"
#include "app/assembly/hints/NoKeysPopupView.h"
#include "app/assembly/hints/NotEnoughCoinsPopupView.h"
#include "app/assembly/hints/YourMovesPanelView.h"
#include "app/assembly/level/LevelScreen.h"
#include "app/assembly/popups/ChapterEndPopupView.h"
#include "app/assembly/popups/FailPopupView.h"
#include "app/assembly/popups/LevelCompletePopupView.h"
#include "app/assembly/popups/StreakBreakPopupView.h"
#include "app/assembly/popups/StreakGiftPopupView.h"
#include "app/assembly/popups/StreakOverPopupView.h"
#include "app/assembly/settings/SettingsPanel.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class LevelEndFlow;
}

namespace App {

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
    Platform::Ref<Game::Behaviours::LevelEndFlow> EndOfLevel;
    // Boosters, hints and the guides.
    HintPanelView HintPanel;
    YourMovesPanelView YourMoves;
    NotEnoughCoinsPopupView NotEnoughCoins;
    NoKeysPopupView NoKeys;
    InstructionsPanelView Instructions;
};

// The one place that links screens to each other: the board to its result
// popups and the flow that picks them, the home button to the streak
// warning, the gift's coins to the coin counter, the settings button to the
// settings; the boosters to their panels and popups, the Key retry to its
// way out without Keys, the instructions to the settings. Run before any of
// them wakes.
void WireMainScene(const MainSceneReceipts& receipts);

}  // namespace App
