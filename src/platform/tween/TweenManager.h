#pragma once

#include <cstddef>

namespace Platform {

// Owns the pool of tweens and advances them. The engine calls Update once a
// frame, in its tween phase; nothing here reads a clock. Main thread only.
class TweenManager {
public:
    // Advances every playing top-level tween by the scaled delta, or by the
    // unscaled one when it was set to unscaled updates. Tweens created during
    // the call start on the next one.
    static void Update(float scaledDelta, float unscaledDelta);

    // Kills the top-level tweens of `target`, and any sequence that holds a
    // tween of it; returns how many top-level tweens died.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);

    static bool IsTweening(const void* target);

    // Reduced motion: movement tweens (Tween::SetMovement) end at once and
    // endless ones hold still, everywhere, without their owners asking.
    static void SetReducedMotion(bool on);
    static bool ReducedMotion();

    // Live top-level tweens (sequences count once, with what they hold).
    static int ActiveCount();

    // Grows the pool to at least `capacity` records up front, so that later
    // frames never allocate for tween records.
    static void Reserve(std::size_t capacity);
    // Records the pool holds, live or free.
    static std::size_t PoolSize();
};

}  // namespace Platform
