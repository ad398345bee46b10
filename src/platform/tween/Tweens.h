#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Platform {

struct ShakeOptions {
    // Direction changes per second.
    float vibrato = 10.0f;
    // How far, in degrees (0..180), each new direction may stray from the
    // opposite of the previous one.
    float randomness = 90.0f;
    // Shrinks the shake to nothing towards the end.
    bool fadeOut = true;
    // The same seed gives the same shake; none draws one from a cosmetic
    // stream of the tween library's own.
    std::optional<std::uint32_t> seed;
};

struct PunchOptions {
    // Half swings over the whole punch.
    float vibrato = 10.0f;
    // 0: never swings back past the start; 1: swings back as far as forward.
    float elasticity = 1.0f;
};

// The named tweens the game uses, each tagged with its target so that
// TweenManager::Kill(target) stops it. Engine-bound shortcuts (transforms,
// images) wrap these where the engine types live.
namespace Tweens {

using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;
using Vector2Getter = std::function<Vector2()>;
using Vector2Setter = std::function<void(Vector2)>;
using ColorGetter = std::function<Color()>;
using ColorSetter = std::function<void(Color)>;

// A plain value from `from` to `to`, reported on every write.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

// Anchored or world position, whichever the accessors reach.
Tween Move(const void* target, Vector2Getter get, Vector2Setter set, Vector2 end, float duration);
Tween Scale(const void* target, Vector2Getter get, Vector2Setter set, Vector2 end, float duration);
// Uniform scale.
Tween Scale(const void* target, Vector2Getter get, Vector2Setter set, float end, float duration);
// Rotation in degrees; turns beyond 360 are kept.
Tween Rotate(const void* target, FloatGetter get, FloatSetter set, float endDegrees, float duration);
// The alpha of a colour; the other channels are left as they are at each write.
Tween Fade(const void* target, ColorGetter get, ColorSetter set, float endAlpha, float duration);
// Colour tween (all four channels).
Tween Tint(const void* target, ColorGetter get, ColorSetter set, Color end, float duration);
Tween Size(const void* target, Vector2Getter get, Vector2Setter set, Vector2 end, float duration);
// Fill amount, 0..1.
Tween Fill(const void* target, FloatGetter get, FloatSetter set, float end, float duration);

// Shakes around the value the property has when the shake starts and ends
// exactly on it. Linear by default: the fade-out shapes it already.
Tween Shake(const void* target, Vector2Getter get, Vector2Setter set, float duration, Vector2 strength,
            ShakeOptions options = {});
Tween Shake(const void* target, FloatGetter get, FloatSetter set, float duration, float strength,
            ShakeOptions options = {});

// A swing by `punch` from the starting value and back, settling on it.
Tween Punch(const void* target, Vector2Getter get, Vector2Setter set, Vector2 punch, float duration,
            PunchOptions options = {});
Tween Punch(const void* target, FloatGetter get, FloatSetter set, float punch, float duration,
            PunchOptions options = {});

}  // namespace Tweens
}  // namespace Platform
