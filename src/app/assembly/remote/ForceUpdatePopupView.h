#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class ForceUpdateBehaviour;
}

namespace App {

struct BuildContext;

// "ForceUpdatePopup": over everything, once remote values ask for a newer
// build (or a move to a new app). ForceUpdateOkButton (also Enter) opens the
// store page and leaves the popup up; ForceUpdateCancelButton (also Escape),
// shown only when the configuration lets the player play on or there is no
// network, closes it. Build it on a layer above every other.
struct ForceUpdatePopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::ForceUpdateBehaviour> Check;  // the decision, on an object always awake

    static ForceUpdatePopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
