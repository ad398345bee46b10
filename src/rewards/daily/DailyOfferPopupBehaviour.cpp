#include "rewards/daily/DailyOfferPopupBehaviour.h"

#include "presentation/animations/ActivationAnimationBehaviour.h"

namespace Game::Behaviours {

void DailyOfferPopupBehaviour::ClosePopup() {
    Platform::Ref<Platform::GameObject> popup(&Popup());
    ActivationAnimationBehaviour* animation = _activationAnimation.Get();
    if (animation && animation->IsActiveAndEnabled()) {
        animation->Close([popup] {
            if (Platform::GameObject* root = popup.Get()) root->SetActive(false);
        });
    } else {
        popup->SetActive(false);
    }
}

}  // namespace Game::Behaviours
