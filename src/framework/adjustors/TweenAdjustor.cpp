/*
 * Keeps a list of running tweens, each with a completion and a kill listener that take it off the
 * list. Kill stops them all, while destruction only removes the listeners, since these hold a
 * pointer to this group.
 */
#include "framework/adjustors/TweenAdjustor.h"

#include <algorithm>

namespace Generics::Adjustors {

TweenAdjustor::~TweenAdjustor() {
    for (Tweener& tweener : _tweeners) Detach(tweener);
}

TweenAdjustor& TweenAdjustor::Add(Platform::Tween tween) {
    // Adding a tween twice would attach a second pair of listeners, so a duplicate is ignored.
    if (!tween.IsActive() || Contains(tween)) return *this;
    Tweener tweener{tween};
    tweener.onComplete = tween.AddOnComplete([this, tween] { Release(tween); });
    tweener.onKill = tween.AddOnKill([this, tween] { Release(tween); });
    _tweeners.push_back(tweener);
    return *this;
}

void TweenAdjustor::Kill() {
    // Each kill shrinks the list through its listener, so walk a copy.
    std::vector<Tweener> running = _tweeners;
    for (Tweener& tweener : running) tweener.tween.Kill(false);
    for (Tweener& tweener : _tweeners) Detach(tweener);
    _tweeners.clear();
}

bool TweenAdjustor::Contains(const Platform::Tween& tween) const {
    return std::any_of(_tweeners.begin(), _tweeners.end(),
                       [&](const Tweener& t) { return t.tween == tween; });
}

void TweenAdjustor::Release(Platform::Tween tween) {
    auto it =
        std::find_if(_tweeners.begin(), _tweeners.end(), [&](const Tweener& t) { return t.tween == tween; });
    if (it == _tweeners.end()) return;
    // Copied before the erase, which invalidates the iterator, because Detach still needs both
    // listener ids.
    Tweener tweener = *it;
    _tweeners.erase(it);
    Detach(tweener);
}

void TweenAdjustor::Detach(Tweener& tweener) {
    tweener.tween.RemoveOnComplete(tweener.onComplete);
    tweener.tween.RemoveOnKill(tweener.onKill);
}

}  // namespace Generics::Adjustors
