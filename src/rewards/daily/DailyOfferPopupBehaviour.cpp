/*
 * Closes a popup through its card's closing animation, or at once when that animation is missing
 * or not enabled.
 */
#include "rewards/daily/DailyOfferPopupBehaviour.h"

#include "presentation/animations/ActivationAnimationBehaviour.h"

namespace Game::Behaviours {

void DailyOfferPopupBehaviour::ClosePopup() {
    // The closing callback runs later, when popup or card may be gone, so both are captured as
    // references and looked up again there.
    Platform::Ref<Platform::GameObject> popup(&Popup());
    ActivationAnimationBehaviour* animation = _activationAnimation.Get();
    if (animation && animation->IsActiveAndEnabled()) {
        Platform::Ref<Platform::GameObject> card(&animation->gameObject());
        animation->Close([popup, card] {
            Platform::GameObject* root = popup.Get();
            if (!root) return;
            root->SetActive(false);
            // Shown again inside the closed popup, so the next opening pops it in.
            if (Platform::GameObject* shrunk = card.Get(); shrunk && shrunk != root) shrunk->SetActive(true);
        });
    } else {
        popup->SetActive(false);
    }
}

}  // namespace Game::Behaviours
