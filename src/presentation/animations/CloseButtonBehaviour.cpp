/*
 * Connects a button's click to one of three ways of closing: hiding the container at once,
 * shrinking an animated panel, or shrinking a card and then hiding the popup around it. The base
 * class owns the subscription and calls the virtual OnClick, so derived classes change what a
 * click does without subscribing again. Without an animation the popup variant falls back to the
 * base behaviour.
 */
#include "presentation/animations/CloseButtonBehaviour.h"

#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void CloseButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _clicked = button->onClick.Subscribe(this, &CloseButtonBehaviour::OnClick);
}

void CloseButtonBehaviour::OnDisable() {
    _clicked.Disconnect();
}

void CloseButtonBehaviour::OnClick() {
    if (Platform::GameObject* container = _container.Get()) container->SetActive(false);
}

void CloseButtonBehaviour::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_container, map.Map(_container.Get()));
    Platform::UiTree::SetRef(_button, map.Map(_button.Get()));
}

void CloseButton_Animation::OnClick() {
    if (ActivationAnimationBehaviour* animation = _activationAnimation.Get()) animation->Close();
}

void CloseButton_Popup::OnClick() {
    Platform::Ref<Platform::GameObject> container(Container());
    ActivationAnimationBehaviour* animation = ActivationAnimation();
    if (!animation) {
        CloseButtonBehaviour::OnClick();
        return;
    }
    Platform::Ref<Platform::GameObject> card(&animation->gameObject());
    // The callback captures references instead of this, so it does not need the button to exist
    // when the shrink ends.
    animation->Close([container, card] {
        Platform::GameObject* popup = container.Get();
        if (!popup) return;
        // Hidden first: reactivating the card inside a visible popup would start its opening pop
        // at once.
        popup->SetActive(false);
        // Shown again inside the closed popup, so the next opening pops it in.
        if (Platform::GameObject* shrunk = card.Get(); shrunk && shrunk != popup) shrunk->SetActive(true);
    });
}

void CloseButton_Animation::RemapReferences(const Platform::CloneMap& map) {
    CloseButtonBehaviour::RemapReferences(map);
    Platform::UiTree::SetRef(_activationAnimation, map.Map(_activationAnimation.Get()));
}

}  // namespace Game::Behaviours
