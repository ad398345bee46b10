#pragma once

namespace Platform {
class AudioSystem;
class GameObject;
}  // namespace Platform

namespace Game::Behaviours {
class CountdownBehaviour;
class HomeButtonBehaviour;
class LevelEntity;
class LevelExtension_Input;
class MoveCounterBehaviour;
class RollbackButtonBehaviour;
class SubmitButtonBehaviour;
}  // namespace Game::Behaviours

namespace Game::Controllers {
class LevelController;
}

namespace App {

// The playing screen, laid out for a thumb on the 1080x1920 design space:
// top bar (home, chapter and level, coins), mode strip (moves left or seconds
// left, streak badge), the target card with its star preview, six number
// tiles, four operators, undo and submit. Themed in both palettes; the
// selected tile and the target's rim take the accent of the mode played.
//
// It brings the level controller, which loads the frontier of the mode
// played last when the scene starts; the scene needs the player record's
// scheduler, the popup queue and (for looks, sound and haptics) the theme,
// sound and vibration controllers. The end-of-level popups are built
// elsewhere and handed to Board (its _failPopup, _levelCompletePopup,
// _chapterEndController, _streakOverPopup, _streakGiftPopup), the home
// button's menu and streak warning to Home (_hint, _streakBreakPopup).
//
// Names scripts rely on: Digit0..Digit5 (slot order), OperatorAdd,
// OperatorSubtract, OperatorMultiply, OperatorDivide, UndoButton,
// SubmitButton, HomeButton, TargetText. Keys: 1-6, + - * / (and x),
// Backspace, Enter.
struct LevelScreen {
    Platform::GameObject* Root = nullptr;  // "LevelScreen"
    Game::Behaviours::LevelEntity* Board = nullptr;
    Game::Behaviours::LevelExtension_Input* Input = nullptr;
    Game::Controllers::LevelController* Controller = nullptr;
    Game::Behaviours::MoveCounterBehaviour* MoveCounter = nullptr;
    Game::Behaviours::CountdownBehaviour* Countdown = nullptr;
    Game::Behaviours::RollbackButtonBehaviour* Undo = nullptr;
    Game::Behaviours::SubmitButtonBehaviour* Submit = nullptr;
    Game::Behaviours::HomeButtonBehaviour* Home = nullptr;
    Platform::GameObject* CoinCounter = nullptr;   // where flying coins land
    Platform::GameObject* InputBlocker = nullptr;  // shown: the board takes no touch

    // Builds the screen as the last children of `parent` (the screen canvas).
    // The settings button belongs to the canvas's own top bar, at its right
    // end; the coin counter leaves room for it. `audio` may be null (silent).
    static LevelScreen Build(Platform::GameObject& parent, Platform::AudioSystem* audio);
};

}  // namespace App
