#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

class CloneMap;
class GameObject;

// A vertical scroll view: the content (a child taller than the viewport)
// follows drags and the wheel, coasts after a flick and never leaves the
// viewport's edges. Clip the viewport with a RectMask. Runs on unscaled
// time, so it scrolls while the game is frozen. Rotation of the view is
// not taken into account.
class ScrollRect : public Clonable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // The normalised position, 1 at the top, 0 at the bottom.
    Event<float> onValueChanged;

    // ---- set in the scene ----
    GameObject* Content() const { return _content.Get(); }
    void SetContent(GameObject* content);
    // The visible area; its own object when none is set.
    GameObject* Viewport() const { return _viewport.Get(); }
    void SetViewport(GameObject* viewport);
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    // Share of the speed left after one second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Design units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }
    // ----

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // How far the content is scrolled down, in design units (0 at the top).
    float ScrollOffset() const;
    float ScrollExtent() const;                   // the largest offset
    float Velocity() const { return _velocity; }  // design units per second, positive scrolling down
    bool IsDragging() const { return _dragging; }
    void StopMovement() { _velocity = 0.0f; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Moves the content so the offset becomes `offset` (clamped); returns the offset reached.
    float SetOffset(float offset);
    void Notify();

    Ref<GameObject> _content;
    Ref<GameObject> _viewport;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 80.0f;

    bool _dragging = false;
    float _velocity = 0.0f;
    float _previousOffset = 0.0f;
    float _lastNotified = -1.0f;
};

}  // namespace Platform
