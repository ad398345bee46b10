#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class LevelCompletePopup;
class StarDisplayBehaviour;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "LevelCompletePopup": the result of a passed level (stars, the number,
// target and difference) with Continue (NextPuzzleButton, also Enter) and,
// for a near miss, LevelCompleteTryAgainButton hanging under the card.
struct LevelCompletePopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::LevelCompletePopup> Popup;    // its _level is the board
    Platform::Ref<Game::Behaviours::StarDisplayBehaviour> Stars;  // its _level is the board

    static LevelCompletePopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
