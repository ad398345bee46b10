/*
 * Runs a pressable element through press, release, slide-off and tap, whether from pointer events
 * or from PerformTap. The locker's status event drives _interactable, which gates presses,
 * releases and taps. Subclasses can override the protected steps, and both routes go through them.
 */
#include "play/ButtonElement.h"

#include "presentation/animations/ClickAnimationBehaviour.h"
#include "presentation/themes/HighlightBehaviour.h"

namespace Game::Behaviours {

void ButtonElement::SetInteractable(bool interactable, std::string_view reason) {
    // A release reaches the locker only while something holds it. With "default" and a second
    // reason both held, releasing "default" leaves the element locked by the other.
    if (!interactable || _locker.IsLocked()) {
        _locker.Lock(!interactable, reason);
    } else {
        // With no reason held there is nothing to release, so the flag is set directly.
        _interactable = true;
    }
}

void ButtonElement::SetHighlight(bool on) {
    if (HighlightBehaviour* highlight = _highlight.Get()) highlight->SetState(on);
}

void ButtonElement::PerformTap() {
    Pressed();
    Released();
    Tap();
}

void ButtonElement::Tap() {
    // A locked element still reports the tap, through Refused instead of Selected.
    if (!_interactable) {
        Refused.Raise(this);
        return;
    }
    Selected.Raise(this);
}

void ButtonElement::OnPointerDown(Platform::PointerEventData&) {
    Pressed();
}
void ButtonElement::OnPointerUp(Platform::PointerEventData&) {
    Released();
}
void ButtonElement::OnPointerClick(Platform::PointerEventData&) {
    Tap();
}
void ButtonElement::OnPointerExit(Platform::PointerEventData&) {
    Left();
}

void ButtonElement::Pressed() {
    if (!_interactable) return;
    _pressing = true;
    SetHighlight(true);
    StartPressAnimation();
    _pressSound.Play();
}

// The highlight stays on after a release; sliding off is what turns it off here.
void ButtonElement::Released() {
    if (!_interactable) return;
    _pressing = false;
    StopPressAnimation();
}

void ButtonElement::Left() {
    // Only a press still under way can slide off, so a pointer merely passing over raises no Exit.
    if (!_pressing) return;
    _pressing = false;
    SetHighlight(false);
    StopPressAnimation();
    Exit.Raise(this);
}

ButtonElement::ButtonElement() {
    // Subscribed at construction, not at Awake: the board may lock a tile of a
    // screen that has not been shown yet.
    _lockListener = _locker.StatusChanged.Subscribe(this, &ButtonElement::OnLockStateChanged);
}

void ButtonElement::OnLockStateChanged(bool locked) {
    _interactable = !locked;
    if (locked) {
        // Locking in mid-press has to end the press here, because Released returns early once the
        // element is locked.
        StopPressAnimation();
        _pressing = false;
    }
}

void ButtonElement::StartPressAnimation() {
    if (ClickAnimationBehaviour* animation = _clickAnimation.Get()) animation->StartAnimation();
}

void ButtonElement::StopPressAnimation() {
    if (ClickAnimationBehaviour* animation = _clickAnimation.Get()) animation->StopAnimation();
}

}  // namespace Game::Behaviours
