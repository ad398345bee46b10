/*
 * Puts the whole level screen together and returns a LevelScreen with pointers to the parts that
 * others need. Build creates an inactive root, has the part builders fill it, lets Arrange place
 * the areas for both orientations and then has BuildSession add the components that run a level.
 * The parts are connected by plain field assignments, so the order of the steps follows from who
 * needs whom, with the board first because nearly everything points at it. One BoardInputBlocker
 * is shared by the input, the completion, the move counter and the solver. The root is still
 * inactive on return, so it has to be switched on once the caller is ready.
 */
#include "app/assembly/level/LevelScreen.h"

#include "app/assembly/kit/LayoutSwitch.h"
#include "app/assembly/kit/ScreenKit.h"
#include "app/assembly/level/LevelScreenParts.h"
#include "hints/HandIndicatorElement.h"
#include "hints/HintButtonBehaviour.h"
#include "hints/LevelExtension_Tutorial.h"
#include "hints/LevelSolverBehaviour.h"
#include "hints/ProgressClickHandBehaviour.h"
#include "hints/ProgressClickTutorialBehaviour.h"
#include "hints/SkipButtonBehaviour.h"
#include "levels/LevelSceneDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/SafeAreaFit.h"
#include "play/BoardInputBlocker.h"
#include "play/BoardKeyBindingsBehaviour.h"
#include "play/BoosterTrackerBehaviour.h"
#include "play/CountdownBehaviour.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_CompleteOnReach.h"
#include "play/LevelExtension_Input.h"
#include "play/ModeAccentBehaviour.h"
#include "play/MoveCounterBehaviour.h"
#include "play/MovesButtonBehaviour.h"
#include "play/MovesTrackerBehaviour.h"
#include "play/OperatorElement.h"
#include "play/RollbackButtonBehaviour.h"
#include "play/SubmitButtonBehaviour.h"
#include "rewards/HomeButtonBehaviour.h"
#include "screens/OpenPanelButton.h"

namespace App {

using namespace Game::Behaviours;
using Platform::GameObject;

namespace {

namespace Layout = Game::Presentation::Layout;

// Portrait: the bars at the edges, the target and board areas sharing the room
// between in equal gaps (at 1080x1920 none). Landscape: two columns beside the
// middle, under the top bar and over the banner, the board's drawn larger.
void Arrange(GameObject& root, GameObject& target, GameObject& strip, GameObject& board,
             GameObject& actions) {
    using Kit::Placement;
    using Platform::Vector2;
    // The pivot at the top middle used by the placements below. It makes each y offset name an
    // area's top edge, and a scaled area grows downwards from there.
    constexpr Vector2 kTop{0.5f, 0.0f};
    constexpr float kHeight = Platform::RectTransform::kCanvasSize.y;
    constexpr float kBoardTop = Layout::PlayAreaTop + Layout::TargetAreaSize.y;
    constexpr float kActionsTop = kHeight - Layout::BannerHeight - Layout::ActionAreaSize.y;

    constexpr float kScale = Layout::LandscapeBoardScale;
    // The middle of the room between the two bars, where y grows downwards. With a top bar of 160
    // and a banner of 100 it would lie (160 - 100) / 2 = 30 below the canvas' middle.
    constexpr float kMiddle =
        (Layout::TopBarHeight - Layout::BannerHeight) / 2.0f;  // from the canvas' middle
    // Each column is shifted by half the other's width, so the two meet without overlapping and
    // the pair is centred. With a left width of 600 and a scaled right width of 1000, the left
    // spans -800 to -200 and the right -200 to 800.
    constexpr float kLeftX = -Layout::BoardAreaSize.x * kScale / 2.0f;
    constexpr float kRightX = Layout::TargetAreaSize.x / 2.0f;
    // The target and the strip under it are centred on kMiddle as one block. The right column does
    // the same with the board and the actions, both at the larger scale.
    constexpr float kLeftTop = kMiddle - (Layout::TargetAreaSize.y + Layout::ModeStripHeight) / 2.0f;
    constexpr float kRightTop =
        kMiddle - (Layout::BoardAreaSize.y + Layout::ActionAreaSize.y) * kScale / 2.0f;
    constexpr Vector2 kMid{0.5f, 0.5f};

    auto* layout = root.AddComponent<Kit::LayoutSwitch>();
    // The first placement is portrait, the second landscape. In portrait the offset cancels the
    // anchor at the designed height, leaving PlayAreaTop. On a canvas 300 taller, anchors of a
    // third, two thirds and the full height move the target by 100, the board by 200 and the
    // actions by 300, so each gap grows by 100.
    layout->Add(target,
                Placement::At({0.5f, 1.0f / 3.0f}, {0.0f, Layout::PlayAreaTop - kHeight / 3.0f},
                              Layout::TargetAreaSize, kTop),
                Placement::At(kMid, {kLeftX, kLeftTop}, Layout::TargetAreaSize, kTop));
    layout->Add(strip, Placement::TopBand(Layout::ModeStripTop, Layout::ModeStripHeight),
                Placement::At(kMid, {kLeftX, kLeftTop + Layout::TargetAreaSize.y},
                              {Layout::TargetAreaSize.x, Layout::ModeStripHeight}, kTop));
    layout->Add(board,
                Placement::At({0.5f, 2.0f / 3.0f}, {0.0f, kBoardTop - kHeight * 2.0f / 3.0f},
                              Layout::BoardAreaSize, kTop),
                Placement::At(kMid, {kRightX, kRightTop}, Layout::BoardAreaSize, kTop, kScale));
    // In landscape the actions begin where the scaled board ends, so the board's height has to be
    // multiplied by the scale as well.
    layout->Add(actions,
                Placement::At({0.5f, 1.0f}, {0.0f, kActionsTop - kHeight}, Layout::ActionAreaSize, kTop),
                Placement::At(kMid, {kRightX, kRightTop + Layout::BoardAreaSize.y * kScale},
                              Layout::ActionAreaSize, kTop, kScale));
}

// Skip through the solver, and the tally of the boosters used on the level.
void BuildBoosters(GameObject& root, const LevelScreenParts::Board& board,
                   const LevelScreenParts::ModeStrip& strip, const LevelScreenParts::ActionRow& actions,
                   LevelExtension_CompleteOnReach& reach, BoardInputBlocker& blocker, LevelScreen& screen) {
    auto* solver = Kit::Child(root, "LevelSolver")->AddComponent<LevelSolverBehaviour>();
    solver->_level = board.Entity;
    solver->_levelInput = board.Input;
    solver->_inputBlocker = &blocker;
    // Lets the solver find an operator by its sign. Empty slots are passed over, and the modes
    // must already be set, which BuildBoard has done.
    for (const auto& slot : board.Entity->Operators())
        if (OperatorElement* op = slot.Get())
            solver->_operatorElements[std::string(OperationSign(op->Mode()))] = op;
    solver->_moveCounter = strip.MoveCounter;
    solver->_countdownBehaviour = strip.Countdown;
    // Completes the skip button, which BuildActionRow had to leave without a solver and a way to
    // complete the level.
    actions.Skip->_levelSolver = solver;
    actions.Skip->_autoComplete = &reach;
    // The board switches Skip off while a tile slides.
    board.Entity->_skipButton = actions.Skip;

    auto* tracker = Kit::Child(root, "BoosterTracker")->AddComponent<BoosterTrackerBehaviour>();
    tracker->_level = board.Entity;
    tracker->_hintButton = actions.Hint;
    tracker->_skipButton = actions.Skip;
    board.Entity->_boosterTracker = tracker;

    screen.Solver = solver;
    screen.BoosterTracker = tracker;
    screen.Skip = actions.Skip;
    screen.Hint = actions.Hint;
}

// The level's life on the board: completion on reaching the target, the
// session controller, the lifetime move count, keys, the mode's accent, and
// the blocker that keeps the board untouchable while it must be.
void BuildSession(GameObject& root, const LevelScreenParts::Board& board,
                  const LevelScreenParts::TargetCard& card, const LevelScreenParts::ModeStrip& strip,
                  const LevelScreenParts::ActionRow& actions, const BuildContext& context,
                  LevelScreen& screen) {
    // Sits on the board's own object, while the controller and the other session components go on
    // the root.
    auto* reach = board.Entity->gameObject().AddComponent<LevelExtension_CompleteOnReach>();
    reach->_level = board.Entity;
    reach->_input = board.Input;
    auto* controller = root.AddComponent<Game::Controllers::LevelController>();
    controller->_level = board.Entity;
    controller->_input = board.Input;
    controller->_offsets = context.StarThresholds;
    controller->_levelBuilders = Game::Behaviours::LevelSceneDefaults::Builders();
    screen.Controller = controller;
    root.AddComponent<MovesTrackerBehaviour>()->_levelInput = board.Input;

    // Gathers everything that takes on the mode's accent: the highlights of tiles and operators,
    // the target card's rim, the active submit face and the held face of each booster.
    auto* accent = root.AddComponent<ModeAccentBehaviour>();
    accent->_level = board.Entity;
    accent->_highlights = board.Highlights;
    accent->_accentGraphics.emplace_back(card.Rim);
    accent->_accentGraphics.emplace_back(actions.SubmitAccent);
    for (Platform::Graphic* face : actions.BoosterAccents) accent->_accentGraphics.emplace_back(face);

    auto* keys = root.AddComponent<BoardKeyBindingsBehaviour>();
    keys->_level = board.Entity;
    keys->_input = board.Input;
    keys->_undoButton = actions.Undo;
    keys->_submitButton = actions.SubmitButton;
    // Hands the keys the screen's root as the scope they belong to.
    keys->_scope = &root;

    // Last, so it lies over everything of the screen.
    GameObject* blocker = Kit::Filled(root, "InputBlocker");
    blocker->AddComponent<Platform::InputBlocker>();
    blocker->SetActive(false);
    // Sits on the root rather than on the blocker, so that it is not switched off along with the
    // object it controls.
    auto* reasons = root.AddComponent<BoardInputBlocker>();
    reasons->_blocker = blocker;
    // Everyone gets the same instance, so their requests to block the board meet in one place
    // instead of each switching the blocker alone.
    board.Input->_inputBlocker = reasons;
    reach->_inputBlocker = reasons;
    strip.MoveCounter->_inputBlocker = reasons;
    screen.InputBlocker = blocker;
    screen.BoardBlocker = reasons;
    // Runs last because it needs both the completion and the blocker. The objects it adds come
    // after the blocker but are given no graphics here, so the blocker still covers the screen.
    BuildBoosters(root, board, strip, actions, *reach, *reasons, screen);
}

}  // namespace

// Builds the screen under layer and returns it switched off. The board comes first, the guide
// needs the bar, the shortcuts and the actions, and the session comes last so that its blocker
// lies on top of all of them.
LevelScreen LevelScreen::Build(GameObject& layer, const BuildContext& context) {
    LevelScreen screen;
    GameObject* root = Kit::Filled(layer, "LevelScreen");
    // Built switched off: every field is set before any component wakes.
    root->SetActive(false);
    root->AddComponent<Platform::SafeAreaFit>();
    screen.Root = root;

    const LevelScreenParts::Board board = LevelScreenParts::BuildBoard(*root, context);
    // A bare container for the target card, as is the action area below; both get their place from
    // Arrange.
    GameObject* targetArea = Kit::Child(*root, "TargetArea");
    const LevelScreenParts::TargetCard card = LevelScreenParts::BuildTargetCard(*targetArea, board, context);
    const LevelScreenParts::TopBar bar = LevelScreenParts::BuildTopBar(*root, board);
    const LevelScreenParts::ModeStrip strip = LevelScreenParts::BuildModeStrip(*root, board);
    const LevelScreenParts::Shortcuts shortcuts = LevelScreenParts::BuildShortcuts(*root);
    GameObject* actionArea = Kit::Child(*root, "ActionArea");
    const LevelScreenParts::ActionRow actions = LevelScreenParts::BuildActionRow(*actionArea, board, context);
    Arrange(*root, *targetArea, *strip.Strip, board.Entity->gameObject(), *actionArea);
    const LevelScreenParts::Guide guide = LevelScreenParts::BuildGuide(*root, board, bar, shortcuts, actions);
    // Cannot be set while the top bar is built, because the countdown only comes with the mode
    // strip after it.
    bar.Home->_countdownBehaviour = strip.Countdown;
    BuildSession(*root, board, card, strip, actions, context, screen);

    // Copies out the remaining pointers. The controller, both blockers, the solver, the tracker
    // and the two booster buttons were already filled in by BuildSession and BuildBoosters.
    screen.Board = board.Entity;
    screen.Input = board.Input;
    screen.MoveCounter = strip.MoveCounter;
    screen.Countdown = strip.Countdown;
    screen.Undo = actions.Undo;
    screen.Submit = actions.Submit;
    screen.Home = bar.Home;
    screen.CoinCounter = bar.CoinCounter;
    screen.ProgressButton = shortcuts.Progress;
    screen.ShopButton = shortcuts.Shop;
    screen.Moves = strip.Moves;
    screen.Tutorial = guide.Tutorial;
    screen.TutorialHand = guide.Hand;
    screen.ProgressTutorial = guide.ProgressTutorial;
    screen.ProgressHand = guide.ProgressHand;
    return screen;
}

}  // namespace App
