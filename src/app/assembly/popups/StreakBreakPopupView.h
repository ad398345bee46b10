#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class PopupButtonBehaviour;
class StreakBreakLevelCompleteButton;
class StreakBreakPopup;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "StreakBreakPopup": the warning before a choice that ends a streak:
// StreakBreakExitButton (leave the level) or StreakBreakContinueButton
// (settle for the number), and StreakBreakCloseButton ("keep playing", also Escape).
struct StreakBreakPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::StreakBreakPopup> Popup;
    Platform::Ref<Game::Behaviours::StreakBreakLevelCompleteButton> Settle;  // its _level is the board
    Platform::Ref<Game::Behaviours::PopupButtonBehaviour> Leave;             // its _hint: what leaving opens

    static StreakBreakPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
