/*
 * Keeps a hand indicator on the centre of a target, checked again late in each frame so that it
 * follows a target that moves, appears or hides.
 */
#include "hints/ProgressClickHandBehaviour.h"

#include "hints/HandIndicatorElement.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void ProgressClickHandBehaviour::OnEnable() {
    _shown = false;
    Follow();
}

void ProgressClickHandBehaviour::OnDisable() {
    _shown = false;
    if (HandIndicatorElement* hand = _handIndicator.Get()) hand->gameObject().SetActive(false);
}

void ProgressClickHandBehaviour::LateUpdate() {
    Follow();
}

void ProgressClickHandBehaviour::Follow() {
    HandIndicatorElement* hand = _handIndicator.Get();
    if (!hand) return;
    const Platform::GameObject* point = _point.Get();
    const bool shown = point && point->ActiveInHierarchy();
    const Platform::Vector2 at =
        shown ? Platform::UiTree::WorldCenter(point->transform()) : Platform::Vector2{};
    // Nothing is touched while the state holds: a hidden hand ignores the position, and a shown
    // one is pointed again only when the centre has moved.
    if (shown == _shown && (!shown || at == _pointedAt)) return;
    _shown = shown;
    _pointedAt = at;
    hand->gameObject().SetActive(shown);
    if (shown) hand->Point(at);
}

}  // namespace Game::Behaviours
