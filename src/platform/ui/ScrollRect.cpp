/*
 * Scrolls a content object vertically inside a view by moving its anchored position. The offset is
 * not stored but measured from the two world rects: 0 when they share the same y, ScrollExtent at
 * the far end. Drags, the wheel, coasting and code all change it through SetOffset. During a drag
 * LateUpdate turns movement between frames into a velocity, which carries the content on after
 * release. Notify raises the event only when the normalized position differs from the last one
 * reported.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiTree.h"

namespace Platform {
namespace {

// Falls back to this object's own rect when there is no viewport.
Rect ViewRect(const ScrollRect& s) {
    const GameObject* view = s.Viewport();
    return (view ? view->transform() : s.transform()).WorldRect();
}

}  // namespace

void ScrollRect::SetContent(GameObject* content) {
    UiTree::SetRef(_content, content);
}
void ScrollRect::SetViewport(GameObject* viewport) {
    UiTree::SetRef(_viewport, viewport);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    UiTree::SetRef(_content, map.Map(_content.Get()));
    UiTree::SetRef(_viewport, map.Map(_viewport.Get()));
}

float ScrollRect::ScrollExtent() const {
    const GameObject* content = _content.Get();
    if (!content) return 0.0f;
    // Content 1500 high in a view of 600 gives 900; content shorter than the view gives 0, which
    // pins the offset to 0.
    return std::max(0.0f, content->transform().WorldRect().height - ViewRect(*this).height);
}

float ScrollRect::ScrollOffset() const {
    const GameObject* content = _content.Get();
    if (!content) return 0.0f;
    return ViewRect(*this).y - content->transform().WorldRect().y;
}

float ScrollRect::VerticalNormalizedPosition() const {
    const float extent = ScrollExtent();
    // Position runs against the offset: with an extent of 900, an offset of 225 gives 0.75. With
    // no room to scroll it is 1, which also avoids dividing by zero.
    if (extent <= 0.0f) return 1.0f;
    return std::clamp(1.0f - ScrollOffset() / extent, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * ScrollExtent());
    // Keeps LateUpdate from taking this jump for drag speed.
    _previousOffset = ScrollOffset();
    Notify();
}

// Returns the clamped offset, which LateUpdate compares with the one it asked for to notice an
// edge.
float ScrollRect::SetOffset(float offset) {
    GameObject* content = _content.Get();
    if (!content) return 0.0f;
    const float target = std::clamp(offset, 0.0f, ScrollExtent());
    const float worldDelta = ScrollOffset() - target;  // content moves up as the offset grows
    RectTransform& t = content->transform();
    const RectTransform* parent = t.Parent();
    const float scale = parent ? parent->WorldScale().y : 1.0f;
    // The delta is in world units but the anchored position is in the parent's, so a delta of -50
    // under a scale of 2 moves it by -25. A zero scale cannot be divided by, so the content stays
    // put.
    if (worldDelta != 0.0f && scale != 0.0f) {
        Vector2 p = t.AnchoredPosition();
        p.y += worldDelta / scale;
        t.SetAnchoredPosition(p);
    }
    return target;
}

void ScrollRect::Notify() {
    const float position = VerticalNormalizedPosition();
    if (position != _lastNotified) {
        _lastNotified = position;
        onValueChanged.Raise(position);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = 0.0f;
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    _dragging = true;
    _velocity = 0.0f;
    _previousOffset = ScrollOffset();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging) return;
    SetOffset(ScrollOffset() - e.delta.y);
    Notify();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    _velocity = 0.0f;
    SetOffset(ScrollOffset() - e.scrollDelta.y * _scrollSensitivity);
    _previousOffset = ScrollOffset();
    Notify();
}

void ScrollRect::OnDisable() {
    // Otherwise a drag or coast cut off here would carry on once enabled again.
    _dragging = false;
    _velocity = 0.0f;
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float dt = Time::unscaledDeltaTime();
    float offset = ScrollOffset();
    // Content that shrank or grew may leave the edges: pull it back.
    const float clamped = std::clamp(offset, 0.0f, ScrollExtent());
    if (clamped != offset) offset = SetOffset(clamped);
    if (dt > 0.0f) {
        if (_dragging) {
            const float measured = (offset - _previousOffset) / dt;
            // Closes only part of the gap to the measured speed, which smooths uneven frames: a
            // fifth at a dt of 0.02, all of it from 0.1 up.
            _velocity += (measured - _velocity) * std::min(1.0f, dt * 10.0f);
        } else if (_inertia && std::fabs(_velocity) >= 1.0f) {
            // Away from the edges, the power of dt makes the slowdown independent of frame rate:
            // at a rate of 0.25, half a second halves the speed.
            const float reached = SetOffset(offset + _velocity * dt);
            if (reached != offset + _velocity * dt)
                _velocity = 0.0f;  // hit an edge
            else
                _velocity *= std::pow(_decelerationRate, dt);
            offset = reached;
        } else {
            _velocity = 0.0f;
        }
    }
    // Must come after the moves above, so the next frame measures only new movement.
    _previousOffset = offset;
    Notify();
}

}  // namespace Platform
