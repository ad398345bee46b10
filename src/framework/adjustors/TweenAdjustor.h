#pragma once

#include <cstddef>
#include <vector>

#include "platform/tween/Tween.h"

namespace Generics::Adjustors {

// A group of running tweens that can be stopped together. A tween leaves the
// group by itself when it completes or is killed elsewhere.
class TweenAdjustor {
public:
    TweenAdjustor() = default;
    // Listeners on the tweens point back here, so a group is not copied; when
    // it goes away it lets go of its tweens without stopping them.
    TweenAdjustor(const TweenAdjustor&) = delete;
    TweenAdjustor& operator=(const TweenAdjustor&) = delete;
    ~TweenAdjustor();

    // Adds a running tween (an inactive handle is ignored); returns this group.
    TweenAdjustor& Add(Platform::Tween tween);
    TweenAdjustor& operator+(Platform::Tween tween) { return Add(tween); }
    TweenAdjustor& operator+=(Platform::Tween tween) { return Add(tween); }

    // Kills every tween of the group without completing it.
    void Kill();

    std::size_t Count() const { return _tweeners.size(); }
    bool Contains(const Platform::Tween& tween) const;

private:
    struct Tweener {
        Platform::Tween tween;
        Platform::TweenListenerId onComplete = 0;
        Platform::TweenListenerId onKill = 0;
    };

    void Release(Platform::Tween tween);
    static void Detach(Tweener& tweener);

    std::vector<Tweener> _tweeners;
};

}  // namespace Generics::Adjustors
