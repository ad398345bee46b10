#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"

namespace Platform {

namespace TweenDetail {
struct TweenCore;
struct HandleFactory;
}  // namespace TweenDetail

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop continues from where the last one ended
};

using TweenCallback = std::function<void()>;
// Names one listener added with AddOnComplete / AddOnKill; 0 is never used.
using TweenListenerId = int;

// A handle to a pooled tween. Handles are cheap values; once the tween is
// killed (or completes with auto-kill on) every handle to it reads inactive
// and its operations do nothing, even after the pool reuses the slot.
//
// A tween starts playing on the next TweenManager::Update after creation and
// captures its start value when its delay has passed.
class Tween {
public:
    Tween() = default;

    // Property tweens through a getter and a setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                    float duration);
    // An int property, tweened as a float and rounded to the nearest int on every write.
    static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                       float duration);

    // A field tweened in place. The caller keeps the field alive while the
    // tween runs, or kills the target's tweens first.
    static Tween To(const void* target, float* field, float endValue, float duration);
    static Tween To(const void* target, Vector2* field, Vector2 endValue, float duration);
    static Tween To(const void* target, Color* field, Color endValue, float duration);

    // Settings. Each returns the same handle for chaining.
    Tween& SetTarget(const void* target);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(EaseFunction curve);
    // count -1 loops endlessly.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Swaps the ends: the property jumps to the given value now and tweens back
    // to the value it had; with `relative` the given value is an offset from it.
    Tween& From(bool relative = false);
    // true: driven by the unscaled delta, so it keeps running while time is frozen.
    Tween& SetUpdate(bool unscaled);
    // The duration given at creation is read as units per second; the real
    // duration follows from the distance once the start value is known.
    Tween& SetSpeedBased(bool speedBased = true);
    // false: a completed tween stays alive (paused at its end) until killed.
    Tween& SetAutoKill(bool autoKill);
    // It moves, turns or resizes something (or rolls a number along): while
    // reduced motion is on it ends at once, and an endless one holds still at
    // its start. The move, scale, rotate, size, shake and punch tweens of
    // Tweens.h are movement already.
    Tween& SetMovement(bool movement = true);

    // Single callbacks: each call replaces the previous one.
    Tween& OnStart(TweenCallback callback);         // once, when playback first begins after the delay
    Tween& OnPlay(TweenCallback callback);          // at that start and on every resume
    Tween& OnUpdate(TweenCallback callback);        // after the value is written each update
    Tween& OnStepComplete(TweenCallback callback);  // at the end of every loop
    Tween& OnComplete(TweenCallback callback);      // at the end of the last loop
    Tween& OnKill(TweenCallback callback);          // when the tween goes away, however it ends

    // Extra completion and kill listeners for code that does not own the tween.
    // They run after the single callback, in the order added.
    TweenListenerId AddOnComplete(TweenCallback listener);
    bool RemoveOnComplete(TweenListenerId id);
    TweenListenerId AddOnKill(TweenCallback listener);
    bool RemoveOnKill(TweenListenerId id);

    // Control. A tween nested in a sequence is driven by it: these do nothing
    // on it, except Kill.
    void Play();
    void Pause();
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind();
    // Jumps to the end and completes; nothing for an endless tween.
    void Complete();
    // Jumps to `time` seconds of playback (after the delay, loops included).
    void Goto(float time, bool andPlay = false);
    // Kills the tween; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, in seconds (for a speed-based tween, known once it has started).
    float Duration() const;
    // Playback time since the start, loops included, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const;
    const void* Target() const;

    bool operator==(const Tween&) const = default;

protected:
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
    Tween(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    TweenDetail::TweenCore* Core() const;

private:
    friend struct TweenDetail::HandleFactory;
    friend class Sequence;

    std::uint32_t _index = kNoSlot;
    std::uint32_t _generation = 0;
};

}  // namespace Platform
