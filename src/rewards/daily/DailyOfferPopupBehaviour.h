#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "rewards/daily/DailyElementBehaviour.h"

namespace Game::Behaviours {

class ActivationAnimationBehaviour;

// A daily offer that is a popup: it closes with its card's closing animation.
class DailyOfferPopupBehaviour : public DailyElementBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<ActivationAnimationBehaviour> _activationAnimation;  // the card's pop in and out
    Platform::Ref<Platform::GameObject> _popup;  // the popup's root; this object when absent
    // ----

    // Shrinks the card away, then closes the popup (at once without an animation).
    void ClosePopup();

protected:
    Platform::GameObject& Popup() const { return _popup ? *_popup.Get() : gameObject(); }
};

}  // namespace Game::Behaviours
