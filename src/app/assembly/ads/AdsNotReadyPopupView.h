#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace App {

struct BuildContext;

// "AdsNotReadyPopup": asked for a rewarded video while none is ready, the
// game says so. AdsNotReadyOkButton (also Enter and Escape) closes it.
struct AdsNotReadyPopupView {
    Platform::Ref<Platform::GameObject> Root;

    static AdsNotReadyPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
