#pragma once

#include "platform/tween/Tween.h"

namespace Platform {

// A tween made of other tweens and callbacks laid out on one timeline. It
// plays, loops, pauses and dies as one; the nested tweens are driven by it.
//
// Build it before it first plays: once started it no longer takes items.
// A nested tween must be fresh (not started, not nested elsewhere); its start
// value is captured when the sequence reaches it, so tweens appended one after
// another on the same property chain naturally. Inside a sequence a tween plays
// its duration in seconds (speed-based is ignored) and endless loops play once.
// Incremental loops of a sequence replay like Restart.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of everything so far.
    Sequence& Append(const Tween& tween);
    // Together with the item appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the sequence start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float time, TweenCallback callback);

private:
    friend struct TweenDetail::HandleFactory;
    Sequence(std::uint32_t index, std::uint32_t generation) : Tween(index, generation) {}
    Sequence& Place(float time, const Tween& tween);
};

}  // namespace Platform
