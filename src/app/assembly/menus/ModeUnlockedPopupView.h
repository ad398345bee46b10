#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class ChallengeModeUnlockedPopupTriggerBehaviour;
}

namespace Platform {
class Text;
}

namespace App {

struct BuildContext;

// "ModeUnlockedPopup": a challenge mode has opened. Shown once per mode, when
// play takes the Classic chapter to the mode's unlock chapter (after the
// chapter's end popup); ModeUnlockedCloseButton (also Enter and Escape)
// appears a moment after the card, so the tap that passed the chapter cannot
// close it unseen.
struct ModeUnlockedPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::Text> Title;
    Platform::Ref<Game::Behaviours::ChallengeModeUnlockedPopupTriggerBehaviour> MovesTrigger;
    Platform::Ref<Game::Behaviours::ChallengeModeUnlockedPopupTriggerBehaviour> CountdownTrigger;

    static ModeUnlockedPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
