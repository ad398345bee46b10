#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {
class DoYouLikePopupBehaviour;
}

namespace App {

struct BuildContext;

// "DoYouLikePopup": after the rating level of an odd chapter (5 by
// default), through the popup queue, asks whether the player likes the
// game. DoYouLikeYesButton (also Enter) leads into the rating dialog and the
// question never comes back; DoYouLikeNoButton (also Escape) closes it until
// the level's next completion. The question (an object that stays active
// beside the popup) listens to the level controller the wiring gives it.
struct DoYouLikePopupView {
    Platform::Ref<Platform::GameObject> Root;  // "DoYouLikePopup"
    Platform::Ref<Platform::Button> YesButton;
    Platform::Ref<Platform::Button> NoButton;
    Platform::Ref<Game::Behaviours::DoYouLikePopupBehaviour> Question;

    static DoYouLikePopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
