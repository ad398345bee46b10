#include <gtest/gtest.h>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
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
    Time::SetTimeScale(0);
    h.Frames(2);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    Time::SetTimeScale(2);
    h.Frames(1);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    // A long stall counts as at most maximumDeltaTime of scaled time.
    Time::SetTimeScale(1);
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
    h.Frames(1);
    EXPECT_EQ(counter->steps, 5);
    EXPECT_FLOAT_EQ(counter->deltas.front(), 0.02f) << "deltaTime is the fixed step inside FixedUpdate";
    h.engine.SetMaxFixedStepsPerFrame(3);
    h.frameSeconds = 0.3;  // 15 steps due
    h.Frames(1);
    EXPECT_EQ(counter->steps, 8);
    EXPECT_LT(Time::time() - Time::fixedTime(), Time::fixedDeltaTime()) << "the backlog is dropped";
}

TEST(Clocks, FrameHelpersNeedAManualClockToRunForAWhile) {
    SystemClock real;
    Engine engine(&real);
    EXPECT_THROW(engine.RunFor(1.0), std::invalid_argument);
    engine.RunFrames(2);
    EXPECT_EQ(Time::frameCount(), 2);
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
        const int n = Random::Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        sawLow |= n == 3;
        sawHigh |= n == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
