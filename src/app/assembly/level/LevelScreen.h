#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class BoardInputBlocker;
class CountdownBehaviour;
class HomeButtonBehaviour;
class LevelEntity;
class LevelExtension_Input;
class MoveCounterBehaviour;
class OpenPanelButton;
class RollbackButtonBehaviour;
class SubmitButtonBehaviour;
}  // namespace Game::Behaviours

namespace Game::Controllers {
class LevelController;
}

namespace App {

struct BuildContext;

// The playing screen, laid out for a thumb on the 1080x1920 design space:
// top bar (home, chapter and level, coins), mode strip (moves left or seconds
// left, streak badge), the target card with its star preview, six number
// tiles, four operators, undo and submit. Themed in both palettes; the
// selected tile and the target's rim take the accent of the mode played.
//
// It brings the level controller, which loads the frontier of the mode
// played last when the scene starts; the scene needs the player record's
// scheduler, the popup queue and (for looks, sound and haptics) the theme,
// sound and vibration controllers.
//
// Names scripts rely on: Digit0..Digit5 (slot order), OperatorAdd,
// OperatorSubtract, OperatorMultiply, OperatorDivide, UndoButton,
// SubmitButton, HomeButton, TargetText. Keys: 1-6, + - * / (and x),
// Backspace, Enter.
struct LevelScreen {
    Platform::Ref<Platform::GameObject> Root;  // "LevelScreen"
    Platform::Ref<Game::Behaviours::LevelEntity> Board;
    Platform::Ref<Game::Behaviours::LevelExtension_Input> Input;
    Platform::Ref<Game::Controllers::LevelController> Controller;
    Platform::Ref<Game::Behaviours::MoveCounterBehaviour> MoveCounter;
    Platform::Ref<Game::Behaviours::CountdownBehaviour> Countdown;
    Platform::Ref<Game::Behaviours::RollbackButtonBehaviour> Undo;
    Platform::Ref<Game::Behaviours::SubmitButtonBehaviour> Submit;
    Platform::Ref<Game::Behaviours::HomeButtonBehaviour> Home;
    Platform::Ref<Platform::GameObject> CoinCounter;                  // where flying coins land
    Platform::Ref<Platform::GameObject> InputBlocker;                 // shown: the board takes no touch
    Platform::Ref<Game::Behaviours::BoardInputBlocker> BoardBlocker;  // shows it while any reason holds it
    // Hidden until wired to their panels (see ShowWhenWired in the wiring).
    Platform::Ref<Game::Behaviours::OpenPanelButton> ProgressButton;  // "ProgressButton"
    Platform::Ref<Game::Behaviours::OpenPanelButton> ShopButton;      // "ShopButton"

    // Builds the screen, switched off, as the last child of `layer` (the
    // screen canvas); whoever wires it switches it on. The right end of the
    // top bar is left free for the app bar's settings button.
    static LevelScreen Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
