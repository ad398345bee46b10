/*
 * Picks a resting pose by trying each one, then animates the hand's scale. Both Point overloads go
 * through Aim, which keeps the cheapest pose and starts Pulse; Nudge interrupts the pulse and
 * restarts it on completion. The two animations share _tween, and _nudging tells which one is
 * running.
 */
#include "hints/HandIndicatorElement.h"

#include <algorithm>
#include <limits>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/UiTweens.h"

namespace Game::Behaviours {

namespace {

float Overlap(const Platform::Rect& a, const Platform::Rect& b) {
    const float w = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float h = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    // Both sides must be positive, since two negative gaps would multiply into a false area. A
    // shared width of 4 and height of 5 give 20; touching edges give 0.
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

}  // namespace

Platform::GameObject& HandIndicatorElement::Hand() const {
    Platform::GameObject* hand = _rectTransform.Get();
    return hand ? *hand : gameObject();
}

void HandIndicatorElement::Place(Platform::Vector2 targetPoint, const Pose& pose) const {
    Platform::RectTransform& hand = Hand().transform();
    hand.SetLocalRotation(pose.turn);
    hand.SetWorldPosition(targetPoint + pose.offset);
}

void HandIndicatorElement::Point(Platform::Vector2 targetPoint, const std::vector<KeepClear>& keepClear) {
    // Without this, a canvas change would pull the hand back to the object followed before.
    _target.Reset();
    _canvasChanged.Disconnect();
    Aim(targetPoint, keepClear);
}

void HandIndicatorElement::Point(Platform::GameObject& target, const std::vector<KeepClear>& keepClear) {
    Aim(Platform::UiTree::WorldCenter(target.transform()), keepClear);
    _target = &target;
    _canvasChanged = Platform::CanvasScaler::Changed.Subscribe([this] {
        // Only the position is renewed: the pose is not chosen again and the running tween goes
        // on. A destroyed target leaves the hand where it is.
        if (const Platform::GameObject* followed = _target.Get())
            Place(Platform::UiTree::WorldCenter(followed->transform()), _pose);
    });
}

void HandIndicatorElement::Aim(Platform::Vector2 targetPoint, const std::vector<KeepClear>& keepClear) {
    Platform::RectTransform& hand = Hand().transform();
    _tween.Kill();
    _nudging = false;
    // A killed tween can stop at any scale, so full size is restored before the poses are
    // measured.
    hand.SetLocalScale({1.0f, 1.0f});
    Pose best;
    float bestCost = std::numeric_limits<float>::max();
    for (const Pose& pose : _poses) {
        Place(targetPoint, pose);
        const Platform::Rect body = hand.WorldRect();
        float cost = 0.0f;
        // Covering 20 units at weight 1 costs 20 and beats covering 8 at weight 3, which costs 24.
        for (const KeepClear& clear : keepClear) cost += clear.weight * Overlap(body, clear.rect);
        if (cost < bestCost) {
            bestCost = cost;
            best = pose;
        }
    }
    _pose = best;
    // The loop leaves the hand in the last pose tried, so the chosen one is applied again.
    Place(targetPoint, best);
    Pulse();
}

void HandIndicatorElement::Pulse() {
    Platform::RectTransform& hand = Hand().transform();
    hand.SetLocalScale({1.0f, 1.0f});
    _tween = Platform::UiTweens::Scale(hand, _minSize, _duration)
                 .SetEase(_ease)
                 .SetLoops(-1, Platform::LoopType::Yoyo)
                 .SetUpdate(true);
}

void HandIndicatorElement::Nudge() {
    Platform::RectTransform& hand = Hand().transform();
    _tween.Kill();
    hand.SetLocalScale({1.0f, 1.0f});
    _nudging = true;
    // Two yoyo loops go up to _nudgeSize and back to 1, so the pulse resumes from full size.
    _tween = Platform::UiTweens::Scale(hand, _nudgeSize, _nudgeDuration)
                 .SetEase(Platform::Ease::OutQuad)
                 .SetLoops(2, Platform::LoopType::Yoyo)
                 .SetUpdate(true)
                 .OnComplete([this] {
                     _nudging = false;
                     Pulse();
                 });
}

void HandIndicatorElement::OnDisable() {
    _tween.Kill();
    _nudging = false;
    _canvasChanged.Disconnect();
}

}  // namespace Game::Behaviours
