/*
 * Shows and hides the how-to-play screen, closing it at once or, when an animation is set, after
 * that has played.
 */
#include "hints/InstructionsController.h"

#include "platform/ui/Button.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"

namespace Game::Controllers {

void InstructionsController::OnEnable() {
    if (Platform::Button* close = CloseButton.Get())
        _live += close->onClick.Subscribe(this, &InstructionsController::Close);
}

void InstructionsController::OnDisable() {
    _live.Clear();
}

void InstructionsController::Show() {
    if (Platform::GameObject* screen = ParentCanvas.Get()) screen->SetActive(true);
}

void InstructionsController::Close() {
    Platform::GameObject* screen = ParentCanvas.Get();
    if (!screen || !screen->ActiveSelf()) return;
    if (Behaviours::ActivationAnimationBehaviour* animation = _animation.Get()) {
        // Clicks during a running animation are ignored, so a close is not started twice.
        if (animation->IsAnimating()) return;
        // The callback runs later, so it holds Refs and checks them, as either object may be gone
        // by then.
        Platform::Ref<Platform::GameObject> closing(screen);
        // The card may be the screen itself; the callback then leaves it inactive, since switching
        // it on would reopen the screen.
        Platform::Ref<Platform::GameObject> card(&animation->gameObject());
        animation->Close([closing, card] {
            Platform::GameObject* s = closing.Get();
            if (!s) return;
            s->SetActive(false);
            // Shown again inside the closed screen, so the next opening pops it in.
            if (Platform::GameObject* shrunk = card.Get(); shrunk && shrunk != s) shrunk->SetActive(true);
        });
        return;
    }
    screen->SetActive(false);
}

}  // namespace Game::Controllers
