#pragma once

#include <functional>

namespace Platform {

// The standard named easing curves. Each maps progress 0..1 to an eased
// progress that starts at 0 and ends at 1; Back and Elastic overshoot between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom curve: progress 0..1 in, eased progress out.
using EaseFunction = std::function<float(float)>;

// How far the Back curves pull back / overshoot by default.
inline constexpr float kDefaultBackOvershoot = 1.70158f;

// Eased progress of `ease` at progress t (clamped to 0..1). `overshoot`
// applies to the Back curves only.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultBackOvershoot);

}  // namespace Platform
