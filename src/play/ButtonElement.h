#pragma once

#include <string_view>

#include "framework/lock/Locker.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "play/AudioCue.h"

namespace Game::Behaviours {

class HighlightBehaviour;
class ClickAnimationBehaviour;
class WrongAnimationAnimationBehaviour;

// A pressable board element (number tile, operator, undo). Touchable only
// while no reason holds its lock: the board uses "default", the guided
// first level its own reason, so one party releasing never frees a tile
// another still holds. Sits on an object with a raycast graphic.
class ButtonElement : public Platform::Component,
                      public Platform::IPointerDownHandler,
                      public Platform::IPointerUpHandler,
                      public Platform::IPointerClickHandler,
                      public Platform::IPointerExitHandler,
                      public Platform::IInteractableState {
public:
    ButtonElement();

    Platform::Event<ButtonElement*> Selected;  // a tap while touchable
    Platform::Event<ButtonElement*> Exit;      // a press slid off the element
    Platform::Event<ButtonElement*> Refused;   // a tap while locked (the guide answers it)

    // ---- set in the scene ----
    Platform::Ref<HighlightBehaviour> _highlight;                              // may be absent
    Platform::Ref<ClickAnimationBehaviour> _clickAnimation;                    // may be absent
    Platform::Ref<WrongAnimationAnimationBehaviour> _wrongOperationAnimation;  // may be absent
    AudioCue _pressSound;                                                      // silent without an output
    // ----

    Platform::RectTransform& Rect() const { return transform(); }
    HighlightBehaviour* HighlightExtension() const { return _highlight.Get(); }
    WrongAnimationAnimationBehaviour* WrongAnimation() const { return _wrongOperationAnimation.Get(); }

    bool Interactable() const { return _interactable; }
    bool IsInteractable() const override { return _interactable; }
    bool Pressing() const { return _pressing; }
    const Generics::Utility::Lock::Locker& Lock() const { return _locker; }

    // false, or any reason already holding the lock: lock or release `reason`;
    // otherwise the element is touchable at once.
    void SetInteractable(bool interactable, std::string_view reason = "default");
    // On or off; an element without a highlight skips it.
    void SetHighlight(bool on);

    // What a finger does: press, release and tap, each only while touchable
    // (the keyboard uses it).
    void PerformTap();

    // The element's tap handling, as if tapped (the automatic solver and the
    // guided level drive the board through it).
    virtual void Tap();

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
    void OnPointerClick(Platform::PointerEventData& e) override;
    void OnPointerExit(Platform::PointerEventData& e) override;

protected:
    virtual void Pressed();
    virtual void Released();
    virtual void Left();

    virtual void OnLockStateChanged(bool locked);

private:
    void StartPressAnimation();
    void StopPressAnimation();

    bool _interactable = true;
    bool _pressing = false;
    Generics::Utility::Lock::Locker _locker;
    Platform::ScopedConnection _lockListener;
};

}  // namespace Game::Behaviours
