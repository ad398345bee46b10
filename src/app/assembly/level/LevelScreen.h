#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class BoardInputBlocker;
class BoosterTrackerBehaviour;
class CountdownBehaviour;
class HandIndicatorElement;
class HintButtonBehaviour;
class HomeButtonBehaviour;
class LevelEntity;
class LevelExtension_Input;
class LevelExtension_Tutorial;
class LevelSolverBehaviour;
class MoveCounterBehaviour;
class MovesButtonBehaviour;
class OpenPanelButton;
class ProgressClickHandBehaviour;
class ProgressClickTutorialBehaviour;
class RollbackButtonBehaviour;
class SkipButtonBehaviour;
class SubmitButtonBehaviour;
}  // namespace Game::Behaviours

namespace Game::Controllers {
class LevelController;
}

namespace App {

struct BuildContext;

// The playing screen, laid out for a thumb: top bar (home, chapter and level,
// coins), mode strip (moves left or seconds left, the player's moves, streak
// badge), the target card with its star preview, six number tiles, four
// operators, undo, submit, hint and skip. On a portrait or squarish canvas
// they stack top to bottom, the bars at the edges; wider than 4:3 the target
// card and the mode strip stand in a column beside the board and the actions.
// The screen keeps clear of the window's unsafe edges.
// Themed in both palettes; the selected tile, the target's rim and the held
// boosters take the accent of the mode played. On the first Classic level of
// a new player a hand guides through the solution.
//
// It brings the level controller, which loads the frontier of the mode
// played last when the scene starts; the scene needs the player record's
// scheduler, the popup queue and (for looks, sound and haptics) the theme,
// sound and vibration controllers.
//
// Names scripts rely on: Digit0..Digit5 (slot order), OperatorAdd,
// OperatorSubtract, OperatorMultiply, OperatorDivide, UndoButton,
// SubmitButton, HomeButton, TargetText, HintButton, SkipButton,
// HintCountText, SkipCountText (shown while boosters are held),
// HintPriceText, SkipPriceText (shown while none are), MovesButton,
// TutorialHand. Keys: 1-6, + - * / (and x), Backspace, Enter.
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
    // Boosters: Skip solves the level through the solver, Hint opens the hint
    // panel (both given their popups by the wiring); the tally counts their uses.
    Platform::Ref<Game::Behaviours::SkipButtonBehaviour> Skip;
    Platform::Ref<Game::Behaviours::HintButtonBehaviour> Hint;
    Platform::Ref<Game::Behaviours::LevelSolverBehaviour> Solver;
    Platform::Ref<Game::Behaviours::BoosterTrackerBehaviour> BoosterTracker;
    Platform::Ref<Game::Behaviours::MovesButtonBehaviour> Moves;  // opens the panel the wiring gives it
    Platform::Ref<Game::Behaviours::LevelExtension_Tutorial> Tutorial;
    Platform::Ref<Game::Behaviours::HandIndicatorElement> TutorialHand;
    // The invitation to the progress map on Classic 2-1; its hand points at
    // what the wiring gives it (the map button), while that is shown.
    Platform::Ref<Game::Behaviours::ProgressClickTutorialBehaviour> ProgressTutorial;
    Platform::Ref<Game::Behaviours::ProgressClickHandBehaviour> ProgressHand;

    // Builds the screen, switched off, as the last child of `layer` (the
    // screen canvas); whoever wires it switches it on. The right end of the
    // top bar is left free for the app bar's settings button.
    static LevelScreen Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
