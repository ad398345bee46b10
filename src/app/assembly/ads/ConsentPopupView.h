#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class ConsentPopupBehaviour;
}

namespace App {

struct BuildContext;

// "ConsentPopup": whether ads may use the player's data, a card docked at
// the bottom that lets play go on while it waits. ConsentAcceptButton and
// ConsentDeclineButton answer it, once: the answer is kept for later runs.
struct ConsentPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::ConsentPopupBehaviour> Popup;

    static ConsentPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
