#pragma once

#include <memory>

namespace Platform {
class AudioSystem;
class GameObject;
}  // namespace Platform

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Models {
class PassOffsets;
}

namespace Game::Behaviours {
class ChapterEndController;
class FailPopup;
class LevelCompletePopup;
class LevelEntity;
class LevelEndFlow;
class LevelExtension_Input;
class StreakBreakPopup;
class StreakGiftPopup;
class StreakOverPopup;
}  // namespace Game::Behaviours

namespace App {

// The popups that end a level, each a full-screen object named after its
// panel id with a dimmed backdrop and a card that pops in: "LevelCompletePopup",
// "ChapterEndPopup", "FailPopup", "StreakGiftPopup", "StreakOverPopup",
// "StreakBreakPopup". All start closed and freeze the game while open.
//
// Buttons scripts tap: NextPuzzleButton, LevelCompleteTryAgainButton,
// NextChapterButton, TryAgainButton (Classic), KeyTryAgainButton (Moves,
// Countdown), NoThanksButton, StreakGiftContinueButton,
// StreakOverContinueButton, StreakBreakExitButton, StreakBreakContinueButton,
// StreakBreakCloseButton.
struct Popups {
    struct Context {
        Game::Behaviours::LevelEntity* Level = nullptr;           // required
        Game::Behaviours::LevelExtension_Input* Input = nullptr;  // required
        std::shared_ptr<Game::Models::PassOffsets> Offsets;       // the level controller's thresholds
        Platform::GameObject* CoinTarget = nullptr;               // where gift coins fly (the coin counter)
        Platform::AudioSystem* Audio = nullptr;                   // may be absent: silent
        Platform::GameObject* Home = nullptr;  // opened when leaving a level; may be absent
    };

    Game::Behaviours::LevelEndFlow* Flow = nullptr;  // chooses among the popups when the board's level ends
    Game::Behaviours::LevelCompletePopup* LevelComplete = nullptr;
    Game::Behaviours::ChapterEndController* ChapterEnd = nullptr;
    Game::Behaviours::FailPopup* Fail = nullptr;
    Game::Behaviours::StreakGiftPopup* StreakGift = nullptr;
    Game::Behaviours::StreakOverPopup* StreakOver = nullptr;
    Game::Behaviours::StreakBreakPopup* StreakBreak = nullptr;  // for the home button
    Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator* CoinFlight = nullptr;

    // Builds every popup, closed, as the last children of `parent` (a layer
    // covering the screen and drawn above it), and the flow that follows the
    // board's end of level with them.
    static Popups Build(Platform::GameObject& parent, const Context& context);

    // Points the flow at a board (Build does it for context.Level).
    void Wire(Game::Behaviours::LevelEntity& level) const;
};

}  // namespace App
