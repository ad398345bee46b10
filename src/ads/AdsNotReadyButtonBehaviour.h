#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Korvanta::Ad {

// On a button that asks for a rewarded video: while online and with no
// video ready, a tap shows the popup that says so.
class AdsNotReadyButtonBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _noConnectionPopup;
    Platform::Ref<Platform::Button> _button;
    // ----

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Korvanta::Ad
