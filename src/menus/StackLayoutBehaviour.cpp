/*
 * Places the active children at a fixed pitch and remembers them in _arranged; LateUpdate compares
 * the children now active with that list and calls Arrange only when they differ. Order and
 * membership are all it compares, so a changed pitch or child size takes effect at the next
 * Arrange.
 */
#include "menus/StackLayoutBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace Game::Behaviours {

std::vector<Platform::GameObject*> StackLayoutBehaviour::ShownChildren() const {
    std::vector<Platform::GameObject*> shown;
    for (int i = 0; i < gameObject().ChildCount(); ++i)
        if (Platform::GameObject* child = gameObject().GetChild(i); child && child->ActiveSelf())
            shown.push_back(child);
    return shown;
}

// Compared in place: nothing is allocated while the order stands.
void StackLayoutBehaviour::LateUpdate() {
    std::size_t shown = 0;
    for (int i = 0; i < gameObject().ChildCount(); ++i) {
        Platform::GameObject* child = gameObject().GetChild(i);
        if (!child || !child->ActiveSelf()) continue;
        if (shown >= _arranged.size() || _arranged[shown] != child) {
            Arrange();
            return;
        }
        ++shown;
    }
    // The loop catches additions and swaps; a child gone from the end shows only as a lower count,
    // such as 2 against 3.
    if (shown != _arranged.size()) Arrange();
}

// Each child keeps its own anchors and pivot; only its place down the stack changes.
void StackLayoutBehaviour::Arrange() {
    _arranged = ShownChildren();
    float top = 0.0f;
    for (Platform::GameObject* child : _arranged) {
        Platform::RectTransform& t = child->transform();
        t.SetAnchorMin({t.AnchorMin().x, 0.0f});
        t.SetAnchorMax({t.AnchorMax().x, 0.0f});
        // Pivot times height makes up for the child's pivot: for the third child at pitch 120,
        // with height 100 and pivot 0.5, y is 240 + 50 = 290.
        t.SetAnchoredPosition({t.AnchoredPosition().x, top + t.Pivot().y * t.SizeDelta().y});
        top += _pitch;
    }
}

}  // namespace Game::Behaviours
