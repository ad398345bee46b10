#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEventData.h"

namespace Game::Behaviours {

// The chapter picker for exactly two chapters: a content with chapter 1 and,
// `_spacing` below it, chapter 2, dragged up and down between two rests and
// snapped to the nearer. The position p runs from 0 (chapter 1 in the middle)
// to the spacing (chapter 2 in the middle); the content sits p above its
// rest. Crossing the middle while dragging, and every snap, tells the index.
// Give its object a raycast target so drags anywhere on it reach it.
class TwoElementScroll : public Platform::Component,
                         public Platform::IBeginDragHandler,
                         public Platform::IDragHandler,
                         public Platform::IEndDragHandler,
                         public Platform::IScrollHandler {
public:
    Platform::Event<int> IndexChanged;  // 1 or 2

    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _parent;  // the content that moves
    float _snapDuration = 0.25f;
    Platform::Ease _ease = Platform::Ease::OutCubic;
    // ----

    float Spacing() const { return _spacing; }
    void SetSpacing(float units) { _spacing = units; }  // set in the scene
    float Position() const { return _position; }
    int CurrentIndex() const { return _currentIndex; }  // 0 until the first change
    bool IsSnapping() const { return _tween.IsActive(); }

    void MovePosition(float position);
    // Animates to a rest (0 or the spacing) on real time and names the index there.
    void Snap(float target);

    void OnBeginDrag(Platform::PointerEventData& e) override;
    void OnDrag(Platform::PointerEventData& e) override;
    void OnEndDrag(Platform::PointerEventData& e) override;
    // A wheel step away from the player shows chapter 1, towards the player chapter 2.
    void OnScroll(Platform::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetIndex(int index);
    void StopSnap();
    float UnitsPerDesignUnit() const;

    float _spacing = 104.0f;
    float _position = 0.0f;
    Platform::Tween _tween;
    int _currentIndex = 0;
};

}  // namespace Game::Behaviours
