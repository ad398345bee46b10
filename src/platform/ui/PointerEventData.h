#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace Platform {

class GameObject;

// What a pointer handler is told. Positions are in design space.
struct PointerEventData {
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // movement since the previous pointer event
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;    // wheel steps (y > 0: away from the user)
    bool touch = false;     // from a finger (hover ends when it lifts)
    bool dragging = false;  // a drag has begun in this press
    bool eligibleForClick = false;
    Ref<GameObject> target;        // the topmost raycast target under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
};

// Handler interfaces, implemented by components. An event goes to the
// nearest object, from the target up through its parents, with an active
// component implementing the interface; every such component on that object
// receives it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Down and up on the same handler, with no drag taken by another object in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Enter and exit go to every object whose subtree the pointer enters or leaves.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Told at the press, before any drag, so a scrolling view can stop coasting.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

// Lets a component that is not a Selectable say whether it currently reacts
// to input (automation and UI dumps report it).
class IInteractableState {
public:
    virtual ~IInteractableState() = default;
    virtual bool IsInteractable() const = 0;
};

}  // namespace Platform
