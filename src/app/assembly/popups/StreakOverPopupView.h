#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class StreakOverPopup;
}

namespace App {

struct BuildContext;

// "StreakOverPopup": a streak ended by a result below four stars, with
// StreakOverContinueButton (also Enter).
struct StreakOverPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::StreakOverPopup> Popup;  // its _level is the board

    static StreakOverPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
