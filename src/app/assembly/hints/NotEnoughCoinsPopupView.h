#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace App {

struct BuildContext;

// "NotEnoughCoinsPopup": a booster could not be bought, the coins do not
// reach its price. NotEnoughCoinsCloseButton (also Enter and Escape) closes it.
struct NotEnoughCoinsPopupView {
    Platform::Ref<Platform::GameObject> Root;

    static NotEnoughCoinsPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
