/*
 * Turns pointer and submit input into the button's events: clicks and submits both go through
 * Press, while the other pointer handlers let Selectable react first and then raise their event.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace Platform {

// Calls from code obey the same conditions as taps.
void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) onPointerDown.Raise(e);
}

void Button::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (IsInteractable()) onPointerUp.Raise(e);
}

void Button::OnPointerEnter(PointerEventData& e) {
    Selectable::OnPointerEnter(e);
    onPointerEnter.Raise(e);
}

void Button::OnPointerExit(PointerEventData& e) {
    Selectable::OnPointerExit(e);
    onPointerExit.Raise(e);
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

}  // namespace Platform
