#pragma once

#include <vector>

#include "app/assembly/BuildContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Graphic;
}  // namespace Platform

namespace Generics::Behaviours {
class Entity;
}

namespace Game::Behaviours {
class ButtonElement;
class CountdownBehaviour;
class HandIndicatorElement;
class HighlightBehaviour;
class HintButtonBehaviour;
class HomeButtonBehaviour;
class LevelEntity;
class LevelExtension_Input;
class LevelExtension_Tutorial;
class MoveCounterBehaviour;
class MovesButtonBehaviour;
class OpenPanelButton;
class ProgressClickHandBehaviour;
class ProgressClickTutorialBehaviour;
class RollbackButtonBehaviour;
class SkipButtonBehaviour;
class SubmitButtonBehaviour;
}  // namespace Game::Behaviours

// The pieces the level screen is assembled from, top to bottom. Each builds
// its own objects under the object it is given (the screen's root, or the
// area the screen's arrangement places) and hands back what the others or the
// screen's session need.
namespace App::LevelScreenParts {

// The six tiles and four operators, with the board and its input, laid out in
// the board's area ("Board", placed by the screen).
struct Board {
    Game::Behaviours::LevelEntity* Entity = nullptr;
    Game::Behaviours::LevelExtension_Input* Input = nullptr;
    std::vector<Platform::Ref<Game::Behaviours::HighlightBehaviour>> Highlights;  // tiles, then operators
};
Board BuildBoard(Platform::GameObject& root, const BuildContext& context);
// The press of a board element: it shrinks a little, clicks and gives a selection haptic.
void AddPressLook(Game::Behaviours::ButtonElement& element, const BuildContext& context);

// The target card and the star preview under it, laid out in the target area.
struct TargetCard {
    Platform::Graphic* Rim = nullptr;  // takes the mode's accent
};
TargetCard BuildTargetCard(Platform::GameObject& root, const Board& board, const BuildContext& context);

// Home, where the player is, and the coin counter.
struct TopBar {
    Game::Behaviours::HomeButtonBehaviour* Home = nullptr;
    Platform::GameObject* CoinCounter = nullptr;
};
TopBar BuildTopBar(Platform::GameObject& root, const Board& board);

// The mode's limit (moves left, seconds left), the player's moves button and the streak badge.
struct ModeStrip {
    Platform::GameObject* Strip = nullptr;  // the band, a top band of the root until the screen places it
    Game::Behaviours::MoveCounterBehaviour* MoveCounter = nullptr;
    Game::Behaviours::CountdownBehaviour* Countdown = nullptr;
    Game::Behaviours::MovesButtonBehaviour* Moves = nullptr;  // "MovesButton"
};
ModeStrip BuildModeStrip(Platform::GameObject& root, const Board& board);

// The ways to the progress map and the shop, on the left of the mode strip.
// Hidden until the wiring gives them a panel to open.
struct Shortcuts {
    Game::Behaviours::OpenPanelButton* Progress = nullptr;  // "ProgressButton"
    Game::Behaviours::OpenPanelButton* Shop = nullptr;      // "ShopButton"
};
Shortcuts BuildShortcuts(Platform::GameObject& root);

// Undo, submit, and the Hint and Skip boosters, each with its count or its
// price, laid out in the actions' area.
struct ActionRow {
    Game::Behaviours::RollbackButtonBehaviour* Undo = nullptr;
    Game::Behaviours::SubmitButtonBehaviour* Submit = nullptr;
    Platform::Button* SubmitButton = nullptr;
    Platform::Graphic* SubmitAccent = nullptr;              // takes the mode's accent
    Game::Behaviours::HintButtonBehaviour* Hint = nullptr;  // "HintButton"
    Game::Behaviours::SkipButtonBehaviour* Skip = nullptr;  // "SkipButton"
    // The boosters' visibility, held by reasons (the guided first level hides them).
    Generics::Behaviours::Entity* HintEntity = nullptr;
    Generics::Behaviours::Entity* SkipEntity = nullptr;
    std::vector<Platform::Graphic*> BoosterAccents;  // the faces of held boosters take the mode's accent
};
ActionRow BuildActionRow(Platform::GameObject& root, const Board& board, const BuildContext& context);

// The guided first level (its hand, "TutorialHand") and the pointer inviting
// to the progress map, over everything but the screen's input blocker.
struct Guide {
    Game::Behaviours::LevelExtension_Tutorial* Tutorial = nullptr;
    Game::Behaviours::HandIndicatorElement* Hand = nullptr;
    Game::Behaviours::ProgressClickTutorialBehaviour* ProgressTutorial = nullptr;
    Game::Behaviours::ProgressClickHandBehaviour* ProgressHand = nullptr;  // its _point is set by the wiring
};
Guide BuildGuide(Platform::GameObject& root, const Board& board, const TopBar& bar,
                 const Shortcuts& shortcuts, const ActionRow& actions);

}  // namespace App::LevelScreenParts
