#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class NoKeysPopup;
}

namespace App {

struct BuildContext;

// "NoKeysPopup": over the fail popup, when a Key retry finds no Key and the
// game has no shop to send the player to: Keys are out, and what one costs.
// NoKeysCloseButton (also Enter and Escape) closes it.
struct NoKeysPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::NoKeysPopup> Offer;  // the Key retry's way out

    static NoKeysPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
