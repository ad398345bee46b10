/*
 * Deactivates a popup directly, or from a callback after its card's closing animation when the
 * card is active in the scene.
 */
#include "outreach/ClosePopup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"

namespace Game::Behaviours {

void ClosePopup(Platform::GameObject& popup, ActivationAnimationBehaviour* cardAnimation) {
    if (!cardAnimation || !cardAnimation->gameObject().ActiveInHierarchy()) {
        popup.SetActive(false);
        return;
    }
    Platform::Ref<Platform::GameObject> root(&popup);
    Platform::Ref<Platform::GameObject> card(&cardAnimation->gameObject());
    cardAnimation->Close([root, card] {
        Platform::GameObject* closing = root.Get();
        if (!closing) return;
        closing->SetActive(false);
        // Shown only after the root is off, so the card does not flash up; when the card is the
        // root itself, this would reopen the popup.
        if (Platform::GameObject* shrunk = card.Get(); shrunk && shrunk != closing) shrunk->SetActive(true);
    });
}

}  // namespace Game::Behaviours
