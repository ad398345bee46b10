#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace App {

struct BuildContext;

// "NoConnectionPopup": opened over whatever is up when a button that needs
// the network is tapped offline. NoConnectionSettingsButton closes it and
// opens the network settings; NoConnectionCloseButton (also Enter and
// Escape) closes it.
struct NoConnectionPopupView {
    Platform::Ref<Platform::GameObject> Root;  // "NoConnectionPopup"
    Platform::Ref<Platform::Button> SettingsButton;
    Platform::Ref<Platform::Button> CloseButton;

    static NoConnectionPopupView Build(Platform::GameObject& layer, const BuildContext& context);

    // Makes a tap on `button` while offline open this popup too (the
    // button's own action still runs). For the wiring, before the scene wakes.
    void Guard(Platform::Button* button) const;
};

}  // namespace App
