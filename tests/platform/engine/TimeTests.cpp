/*
 * Checks the engine's clocks, fixed steps, pausing and seeded random numbers. The harness moves a
 * manual clock on by frameSeconds for each frame, so elapsed times are exact and no test has to
 * sleep. Small components count their own updates, and the tests compare those counts with the
 * static Time values after a known number of frames. Scaled time, unscaled time and the raw clock
 * are read side by side because scale, frame cap and pause affect them differently.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

using namespace Platform;

namespace {

struct FixedCounter : Component {
    int steps = 0;
    std::vector<float> deltas;
    void FixedUpdate() override {
        ++steps;
        deltas.push_back(Time::deltaTime());
    }
};

TEST(Clocks, ScaledTimeFollowsTheScaleAndTheFrameCap) {
    EngineHarness h;
    h.frameSeconds = 0.25;
    h.Frames(2);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.5f);
    // Scale 0 freezes scaled time at 0.5, while two more frames of 0.25 take unscaled time to 1.0.
    Time::SetTimeScale(0);
    h.Frames(2);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // One frame of 0.25 at scale 2 adds 0.5, so scaled time goes from 0.5 to 1.0.
    Time::SetTimeScale(2);
    h.Frames(1);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    // A long stall counts as at most maximumDeltaTime of scaled time.
    Time::SetTimeScale(1);
    // The clock is moved and the engine ticked by hand to get a single frame of 10 s. Only the
    // scaled delta is capped, to a third of a second; the unscaled one reports the whole stall.
    h.clock.Advance(10);
    h.engine.Tick();
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 10.0f);
    EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
}

TEST(Clocks, FixedStepsCatchUpWithinTheCap) {
    EngineHarness h;
    auto* counter = GameObject::Create("Physics")->AddComponent<FixedCounter>();
    h.frameSeconds = 0.05;  // 2.5 steps of 0.02 per frame
    h.Frames(1);            // Start only happens on the first frame, the steps with it
    EXPECT_EQ(counter->steps, 2);
    // The first frame used 0.04 of its 0.05 and carried 0.01 over. With 0.05 more, 0.06 is due,
    // which makes three steps and a total of 5.
    h.Frames(1);
    EXPECT_EQ(counter->steps, 5);
    EXPECT_FLOAT_EQ(counter->deltas.front(), 0.02f) << "deltaTime is the fixed step inside FixedUpdate";
    h.engine.SetMaxFixedStepsPerFrame(3);
    h.frameSeconds = 0.3;  // 15 steps due
    h.Frames(1);
    // Only 3 of the due steps run, so 5 becomes 8. The rest are not carried into later frames.
    EXPECT_EQ(counter->steps, 8);
    EXPECT_LT(Time::time() - Time::fixedTime(), Time::fixedDeltaTime()) << "the backlog is dropped";
}

TEST(Clocks, FrameHelpersNeedAManualClockToRunForAWhile) {
    SystemClock real;
    Engine engine(&real);
    // RunFor has to move the clock on itself, which a system clock does not allow. RunFrames only
    // counts ticks, so it works with either.
    EXPECT_THROW(engine.RunFor(1.0), std::invalid_argument);
    engine.RunFrames(2);
    EXPECT_EQ(Time::frameCount(), 2);
}

struct Ticker : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// The coroutine keeps a reference to the counter, not a copy, so the counter must outlive its last
// resume. The loop has no end of its own.
Routine CountRealSeconds(int& seconds) {
    for (;;) {
        co_await WaitForSecondsRealtime(1.0);
        ++seconds;
    }
}

TEST(Clocks, NoGameTimePassesWhileTheApplicationIsPaused) {
    EngineHarness h;
    h.frameSeconds = 0.25;
    auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
    int realSeconds = 0;
    ticker->StartRoutine(CountRealSeconds(realSeconds));
    int inputs = 0;
    // Declared after inputs, so the hook is disconnected before the counter it writes to goes
    // away.
    ScopedConnection input = h.engine.AddPhaseHook(FramePhase::Input, [&] { ++inputs; });
    h.Frames(4);
    const int updates = ticker->updates;
    EXPECT_EQ(realSeconds, 1);

    h.engine.NotifyPause(true);
    EXPECT_TRUE(h.engine.IsPaused());
    h.Frames(40);  // ten seconds of a minimised window
    // 4 frames before the pause and 40 during it make 44.
    EXPECT_EQ(inputs, 44) << "input still arrives, so something can resume";
    EXPECT_EQ(ticker->updates, updates);
    EXPECT_EQ(realSeconds, 1);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    // The raw clock has run for 44 frames of 0.25, which is 11 s, although game time stands at 1.
    EXPECT_DOUBLE_EQ(h.engine.Clock().Now(), 11.0) << "the clock itself goes on";

    h.engine.NotifyPause(false);
    h.Frames(4);
    EXPECT_EQ(ticker->updates, updates + 4);
    EXPECT_FLOAT_EQ(Time::time(), 2.0f) << "resumed where it stopped";
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
    // The ten paused seconds must not arrive as one large delta on resuming.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(realSeconds, 2);
}

TEST(CosmeticRandom, StaysInRangeAndRepeatsFromASeed) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Value());
    Random::InitState(42);
    for (float f : first) EXPECT_EQ(Random::Value(), f);

    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        // The whole-number range leaves out its upper end, so 3, 4 and 5 can come up. Over 2000
        // draws, missing either 3 or 5 is practically impossible.
        const int n = Random::Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        sawLow |= n == 3;
        sawHigh |= n == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
