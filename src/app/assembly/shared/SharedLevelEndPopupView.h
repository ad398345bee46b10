#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class ShareResultButton;
class SharedLevelEndPopup;
class StarDisplayBehaviour;
}  // namespace Game::Behaviours

namespace App {

struct BuildContext;

// "SharedLevelEndPopup": the end of a shared level. Won: the stars, the
// number, "Difference: N", ShareButton and SharedLevelBackButton ("Back to
// my game", also Enter). Failed: "Level failed", SharedLevelTryAgainButton
// (free, also Enter) and the same way back.
struct SharedLevelEndPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::SharedLevelEndPopup> Popup;   // its _level is the board
    Platform::Ref<Game::Behaviours::StarDisplayBehaviour> Stars;  // its _level is the board
    Platform::Ref<Game::Behaviours::ShareResultButton> Share;     // its _level and _toast are wired

    static SharedLevelEndPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
