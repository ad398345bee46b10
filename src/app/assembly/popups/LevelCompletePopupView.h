#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class LevelCompletePopup;
class ShareResultButton;
class SolutionDisplayElementBehaviour;
class StarDisplayBehaviour;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "LevelCompletePopup": the result of a passed level (stars, the number,
// target and difference, the player's moves "25 + 2 = 27" as MovesList rows
// Move1..) with Continue (NextPuzzleButton, also Enter) and, for a near
// miss, LevelCompleteTryAgainButton hanging under the card; ShareButton at
// the card's top right shares the result.
struct LevelCompletePopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::LevelCompletePopup> Popup;    // its _level is the board
    Platform::Ref<Game::Behaviours::StarDisplayBehaviour> Stars;  // its _level is the board
    Platform::Ref<Game::Behaviours::SolutionDisplayElementBehaviour>
        Moves;                                                 // its _levelInput is the board's input
    Platform::Ref<Game::Behaviours::ShareResultButton> Share;  // its _level and _toast are wired

    static LevelCompletePopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
