#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A pressable element. onClick fires on a tap (down and up on it) or Enter
// while it has the keyboard focus, only while it is interactable; a disabled
// button dims its target graphic. The pointer events are raised for other
// components and are virtual for subclasses.
class Button : public Clonable<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<PointerEventData&> onPointerDown;  // while interactable
    Event<PointerEventData&> onPointerUp;    // while interactable
    Event<PointerEventData&> onPointerEnter;
    Event<PointerEventData&> onPointerExit;

    // Raises onClick when interactable (what a tap does).
    void Press();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
};

}  // namespace Platform
