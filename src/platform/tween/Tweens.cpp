/*
 * Builds ready-made tweens on top of Tween::To. Most plain ones pass through Tagged, which sets
 * the target, or Movement, which also marks them for reduced motion. Shake and Punch go through
 * Oscillation, which makes a plain tween and rewrites its core; ApplyShake or ApplyPunch then
 * stores their options. Value and Fade call Tween::To themselves, because they need their own sink
 * or accessors.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/tween/TweenCore.h"

namespace Platform::Tweens {

using namespace TweenDetail;

namespace {

template <class T>
Tween Tagged(const void* target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Tween::To(std::move(get), std::move(set), end, duration).SetTarget(target);
}

template <class T>
Tween Movement(const void* target, std::function<T()> get, std::function<void(T)> set, T end,
               float duration) {
    return Tagged(target, std::move(get), std::move(set), end, duration).SetMovement();
}

template <class T>
Tween Oscillation(Motion motion, const void* target, std::function<T()> get, std::function<void(T)> set,
                  T amount, float duration) {
    // Must come first: the result of Resolve is dereferenced below without a test.
    if (!get || !set) {
        Log::Error("Tweens: a shake or punch needs both a getter and a setter; no tween made");
        return {};
    }
    // Made as a plain tween, then turned into an oscillation around the start.
    Tween tween = Tween::To(std::move(get), std::move(set), amount, duration);
    // amount went in as the end value; with a Shake or Punch motion it is the size of the swing,
    // not a destination.
    TweenCore& core = *Resolve(HandleFactory::RefOf(tween));
    core.motion = motion;
    core.movement = true;
    core.target = target;
    core.ease = Ease::Linear;
    return tween;
}

void ApplyShake(const Tween& tween, const ShakeOptions& options) {
    // Tested because Oscillation returns an empty Tween when an accessor is missing.
    if (TweenCore* core = Resolve(HandleFactory::RefOf(tween))) {
        core->vibrato = std::max(0.0f, options.vibrato);
        // Out-of-range input is pulled in, not refused: 270 becomes 180 and -5 becomes 0.
        core->randomness = std::clamp(options.randomness, 0.0f, 180.0f);
        core->fadeOut = options.fadeOut;
        // Testing has_value keeps an explicit seed of 0, and a seeded shake draws nothing from the
        // cosmetic stream.
        core->seed = options.seed.has_value() ? *options.seed : NextCosmeticSeed();
    }
}

void ApplyPunch(const Tween& tween, const PunchOptions& options) {
    if (TweenCore* core = Resolve(HandleFactory::RefOf(tween))) {
        core->vibrato = std::max(0.0f, options.vibrato);
        core->elasticity = std::clamp(options.elasticity, 0.0f, 1.0f);
    }
}

}  // namespace

// Tween::To gets dummy accessors, which the FloatSink then replaces. No target is set, so a caller
// who wants Kill by target must call SetTarget.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Error("Tweens.Value needs a callback for the value; no tween made");
        return {};
    }
    // The sink starts at `from`, so the start captured on the first update is `from`.
    Tween tween = Tween::To([] { return 0.0f; }, [](float) {}, to, duration);
    TweenCore& core = *Resolve(HandleFactory::RefOf(tween));
    core.access.emplace<FloatSink>(FloatSink{std::move(onValue)});
    core.sinkValue = from;
    return tween;
}

Tween Move(const void* target, Vector2Getter get, Vector2Setter set, Vector2 end, float duration) {
    return Movement(target, std::move(get), std::move(set), end, duration);
}

Tween Scale(const void* target, Vector2Getter get, Vector2Setter set, Vector2 end, float duration) {
    return Movement(target, std::move(get), std::move(set), end, duration);
}

Tween Scale(const void* target, Vector2Getter get, Vector2Setter set, float end, float duration) {
    return Movement(target, std::move(get), std::move(set), Vector2(end, end), duration);
}

Tween Rotate(const void* target, FloatGetter get, FloatSetter set, float endDegrees, float duration) {
    return Movement(target, std::move(get), std::move(set), endDegrees, duration);
}

Tween Fade(const void* target, ColorGetter get, ColorSetter set, float endAlpha, float duration) {
    // The lambdas below are never empty themselves, so a missing accessor would otherwise show up
    // only as a bad_function_call when one of them runs.
    if (!get || !set) {
        Log::Error("Tweens.Fade needs both a getter and a setter; no tween made");
        return {};
    }
    // get is copied into both lambdas, as the setter needs it to reread the colour; set has one
    // user and is moved. With (1, 0, 0, 1) and alpha 0.5 it writes (1, 0, 0, 0.5).
    return Tween::To([get] { return get().a; },
                     [get, set = std::move(set)](float alpha) { set(get().WithAlpha(alpha)); }, endAlpha,
                     duration)
        .SetTarget(target);
}

Tween Tint(const void* target, ColorGetter get, ColorSetter set, Color end, float duration) {
    return Tagged(target, std::move(get), std::move(set), end, duration);
}

Tween Size(const void* target, Vector2Getter get, Vector2Setter set, Vector2 end, float duration) {
    return Movement(target, std::move(get), std::move(set), end, duration);
}

Tween Fill(const void* target, FloatGetter get, FloatSetter set, float end, float duration) {
    return Tagged(target, std::move(get), std::move(set), end, duration);
}

Tween Shake(const void* target, Vector2Getter get, Vector2Setter set, float duration, Vector2 strength,
            ShakeOptions options) {
    Tween tween = Oscillation(Motion::Shake, target, std::move(get), std::move(set), strength, duration);
    ApplyShake(tween, options);
    return tween;
}

Tween Shake(const void* target, FloatGetter get, FloatSetter set, float duration, float strength,
            ShakeOptions options) {
    // duration and strength swap places in this call. Both are floats here, so a wrong order would
    // still compile.
    Tween tween = Oscillation(Motion::Shake, target, std::move(get), std::move(set), strength, duration);
    ApplyShake(tween, options);
    return tween;
}

Tween Punch(const void* target, Vector2Getter get, Vector2Setter set, Vector2 punch, float duration,
            PunchOptions options) {
    Tween tween = Oscillation(Motion::Punch, target, std::move(get), std::move(set), punch, duration);
    ApplyPunch(tween, options);
    return tween;
}

Tween Punch(const void* target, FloatGetter get, FloatSetter set, float punch, float duration,
            PunchOptions options) {
    // Here the amount already comes before the duration, unlike in Shake.
    Tween tween = Oscillation(Motion::Punch, target, std::move(get), std::move(set), punch, duration);
    ApplyPunch(tween, options);
    return tween;
}

}  // namespace Platform::Tweens
