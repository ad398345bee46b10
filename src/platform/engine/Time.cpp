/*
 * Static accessors over one TimeState that is created on first use and shared by all callers.
 * Inside a fixed step, time and deltaTime switch to the fixed values, while the unscaled getters
 * ignore that flag. Setters check before they store, so a rejected value leaves the previous one
 * in force.
 */
#include "platform/engine/Time.h"

#include <stdexcept>

#include "platform/engine/Clock.h"

namespace Platform {

detail::TimeState& detail::Clocks() {
    static TimeState state;
    return state;
}

using detail::Clocks;

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return Clocks().inFixedStep ? Clocks().fixedTime : Clocks().time;
}
float Time::deltaTime() {
    return static_cast<float>(Clocks().inFixedStep ? Clocks().fixedDeltaTime : Clocks().deltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(Clocks().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return Clocks().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Clocks().unscaledDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(Clocks().timeScale);
}
void Time::SetTimeScale(float scale) {
    // The negated range test also rejects NaN, since comparisons with NaN are false; testing scale
    // < 0 || scale > 100 would let it through.
    if (!(scale >= 0.0f && scale <= 100.0f))
        throw std::invalid_argument("Time scale must be between 0 and 100");
    Clocks().timeScale = scale;
}
int Time::frameCount() {
    return static_cast<int>(Clocks().frameCount);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Clocks().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero is refused as well as negatives, and the negated form catches NaN.
    if (!(seconds > 0.0f)) throw std::invalid_argument("Fixed delta time must be positive");
    Clocks().fixedDeltaTime = seconds;
}
float Time::fixedTime() {
    return static_cast<float>(Clocks().fixedTime);
}
float Time::maximumDeltaTime() {
    return static_cast<float>(Clocks().maximumDeltaTime);
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) throw std::invalid_argument("Maximum delta time must be positive");
    Clocks().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() {
    return Clocks().inFixedStep;
}
float Time::realtimeSinceStartup() {
    const auto& s = Clocks();
    // Subtracts before narrowing to float, so a large origin costs no precision. Reads 0 while no
    // clock is set.
    return s.clock ? static_cast<float>(s.clock->Now() - s.origin) : 0.0f;
}

}  // namespace Platform
