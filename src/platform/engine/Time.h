#pragma once

#include <cstdint>

namespace Platform {

class IClock;

// The frame clocks, as the engine's Time class: read anywhere on the main thread. Values are
// stamped once per frame by the running Engine (realtimeSinceStartup reads the clock live).
// Scaled time stops while the time scale is 0; unscaled time never does. Kept as double, shown
// as float like the engine's.
class Time {
public:
    static float time();           // scaled seconds since the engine started (fixedTime inside a fixed step)
    static double timeAsDouble();  // the same, unrounded
    static float deltaTime();      // scaled length of this frame (fixedDeltaTime inside a fixed step)
    static float unscaledTime();   // real seconds since the engine started, at this frame
    static double unscaledTimeAsDouble();            // the same, unrounded
    static float unscaledDeltaTime();                // real length of this frame
    static float timeScale();                        // 1 = real speed, 0 = frozen
    static void SetTimeScale(float scale);           // 0..100, else std::invalid_argument
    static int frameCount();                         // frames started so far (0 before the first Tick)
    static float fixedDeltaTime();                   // length of one fixed step (default 0.02)
    static void SetFixedDeltaTime(float seconds);    // > 0, else std::invalid_argument
    static float fixedTime();                        // scaled time of the last fixed step
    static float maximumDeltaTime();                 // cap of one frame's scaled delta (default 1/3 s)
    static void SetMaximumDeltaTime(float seconds);  // > 0, else std::invalid_argument
    static bool inFixedTimeStep();                   // true while FixedUpdate and fixed-step waits run
    static float realtimeSinceStartup();             // real seconds since the engine started, read now
};

namespace detail {
struct TimeState {
    const IClock* clock = nullptr;
    double origin = 0.0;
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    double maximumDeltaTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};
TimeState& Clocks();
}  // namespace detail

}  // namespace Platform
