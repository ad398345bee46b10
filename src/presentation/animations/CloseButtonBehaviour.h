#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTree.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"

namespace Game::Behaviours {

// Closes a container when its button is tapped (listening only while active).
class CloseButtonBehaviour : public Platform::Clonable<CloseButtonBehaviour> {
public:
    // ---- set in the scene ----
    Platform::GameObject* Container() const { return _container.Get(); }
    void SetContainer(Platform::GameObject* container) { Platform::UiTree::SetRef(_container, container); }
    Platform::Button* GetButton() const { return _button.Get(); }
    void SetButton(Platform::Button* button) { Platform::UiTree::SetRef(_button, button); }
    // ----

    virtual void OnClick();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::GameObject> _container;
    Platform::Ref<Platform::Button> _button;
    Platform::ScopedConnection _clicked;
};

// The close button of an animated panel: shrinks the panel away through its
// activation animation instead of hiding the container at once.
class CloseButton_Animation : public Platform::Clonable<CloseButton_Animation, CloseButtonBehaviour> {
public:
    // ---- set in the scene ----
    ActivationAnimationBehaviour* ActivationAnimation() const { return _activationAnimation.Get(); }
    void SetActivationAnimation(ActivationAnimationBehaviour* animation) {
        Platform::UiTree::SetRef(_activationAnimation, animation);
    }
    // ----

    void OnClick() override;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Ref<ActivationAnimationBehaviour> _activationAnimation;
};

// The close button of a popup whose card is animated: shrinks the card away,
// then deactivates the popup around it (the container), so the popup is
// announced as closed once it has gone from view.
class CloseButton_Popup : public Platform::Clonable<CloseButton_Popup, CloseButton_Animation> {
public:
    void OnClick() override;
};

}  // namespace Game::Behaviours
