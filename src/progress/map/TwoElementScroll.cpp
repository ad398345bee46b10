/*
 * Moves a two-chapter content between its rests by drag, wheel or a direct Snap call. _position is
 * the shared state: MovePosition writes it together with the content's offset, and drags and the
 * snap tween both go through there. A new drag or snap first stops the running tween, so the two
 * don't compete for the position. SetIndex filters repeats before listeners hear of a change.
 */
#include "progress/map/TwoElementScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RectTransform.h"

namespace Game::Behaviours {

void TwoElementScroll::Awake() {
    // Adopts the offset the content was placed with: a content at y = -104 starts at position 104.
    if (const Platform::GameObject* content = _parent.Get())
        _position = -content->transform().AnchoredPosition().y;
}

void TwoElementScroll::OnDisable() {
    StopSnap();
}

void TwoElementScroll::OnDestroy() {
    StopSnap();
}

void TwoElementScroll::MovePosition(float position) {
    _position = position;
    if (Platform::GameObject* content = _parent.Get())
        content->transform().SetAnchoredPosition({0.0f, -position});
}

float TwoElementScroll::UnitsPerDesignUnit() const {
    // Drags arrive in design units; the content moves in its parent's (scaled while the panel pops).
    const Platform::GameObject* content = _parent.Get();
    const Platform::GameObject* parent = content ? content->Parent() : nullptr;
    const float scale = parent ? std::fabs(parent->transform().WorldScale().y) : 1.0f;
    // A parent scaled to zero would divide by zero, so the factor falls back to 1. At scale 0.5 a
    // drag of 10 moves the content 20 of its own units.
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

void TwoElementScroll::OnBeginDrag(Platform::PointerEventData&) {
    StopSnap();
}

void TwoElementScroll::OnDrag(Platform::PointerEventData& e) {
    // Up the screen is negative y: the content follows the finger.
    const float p = std::clamp(_position - e.delta.y * UnitsPerDesignUnit(), 0.0f, _spacing);
    // Both comparisons are strict, so exactly in the middle (52 of 104) the index stays as it was.
    if (p < _spacing / 2.0f && _currentIndex != 1)
        SetIndex(1);
    else if (p > _spacing / 2.0f && _currentIndex != 2)
        SetIndex(2);
    MovePosition(p);
}

void TwoElementScroll::OnEndDrag(Platform::PointerEventData&) {
    Snap(_position <= _spacing / 2.0f ? 0.0f : _spacing);
}

void TwoElementScroll::OnScroll(Platform::PointerEventData& e) {
    if (e.scrollDelta.y != 0.0f) Snap(e.scrollDelta.y > 0.0f ? 0.0f : _spacing);
}

void TwoElementScroll::Snap(float target) {
    StopSnap();
    // Anything but exactly 0 counts as chapter 2, so callers pass one of the two rests.
    const int index = target == 0.0f ? 1 : 2;
    if (_snapDuration <= 0.0f) {
        MovePosition(target);
        SetIndex(index);
        return;
    }
    _tween = Platform::Tween::To([this] { return _position; }, [this](float p) { MovePosition(p); }, target,
                                 _snapDuration)
                 .SetEase(_ease)
                 .SetUpdate(true)
                 .SetMovement()
                 .OnComplete([this, index] {
                     // The handle is emptied before listeners run: they see no snap in progress,
                     // and one they start themselves isn't overwritten.
                     _tween = {};
                     SetIndex(index);
                 });
}

void TwoElementScroll::SetIndex(int index) {
    if (index == _currentIndex) return;
    _currentIndex = index;
    IndexChanged.Raise(index);
}

void TwoElementScroll::StopSnap() {
    // The member is emptied before the kill, so code run by the kill already finds no active snap.
    Platform::Tween running = _tween;
    _tween = {};
    running.Kill(false);
}

}  // namespace Game::Behaviours
