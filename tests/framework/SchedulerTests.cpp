/*
 * Checks two ways of running work later. ComponentExtensions ties a delay to a host component and
 * borrows reusable wait objects from WaitPool, while CoroutineController keeps routines under
 * string keys, with records taken from a typed pool of PoolController. The fixture puts both
 * controllers on one object and a host on another, and tests move time on by whole frames or by
 * seconds. Delays run on either the scaled or the real clock, so several tests freeze the time
 * scale to tell the two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controllers/CoroutineController.h"
#include "framework/extensions/ComponentExtensions.h"
#include "framework/poolsystem/PoolController.h"
#include "framework/utilities/WaitPool.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

using Essentials::Controllers::CoroutineController;
using Essentials::Extensions::ComponentExtensions;
using Essentials::PoolSystem::PoolController;
using Essentials::Utilities::WaitPool;
using Platform::GameObject;

namespace {

// An empty component that serves only as the owner of delays; deactivating its object cancels
// them.
class Host final : public Platform::Component {};

class SchedulerTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject* app = GameObject::Create("App");
        // Goes on ahead of the coroutine controller, which draws its records from one of these
        // pools.
        _pools = app->AddComponent<PoolController>();
        _controller = app->AddComponent<CoroutineController>();
        _host = GameObject::Create("Host")->AddComponent<Host>();
    }
    // The time scale is global, so a test that froze it must not leave it at 0 for the next one.
    void TearDown() override { Platform::Time::SetTimeScale(1.0f); }

    // A routine that counts its frames into `counter` for as long as it runs.
    static Platform::Routine Counting(int& counter) {
        // Has no end of its own, so it runs until something stops it. The counter is held by
        // reference and must outlive the frames a test still plays.
        for (;;) {
            ++counter;
            co_await Platform::NextFrame{};
        }
    }

    Platform::EngineHarness _harness;
    PoolController* _pools = nullptr;
    CoroutineController* _controller = nullptr;
    Host* _host = nullptr;
};

TEST_F(SchedulerTest, DelayOfZeroRunsAtTheFirstCheck) {
    int runs = 0;
    ComponentExtensions::DoAfterTime(_host, 0.0f, [&] { ++runs; });
    // Even a delay of zero does not run inside the call; it waits for the next frame.
    EXPECT_EQ(runs, 0);
    _harness.Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, ScaledDelaysStopWhileTimeIsFrozen) {
    bool scaled = false, unscaled = false;
    // The trailing false selects the scaled clock; left out, as in the next call, the delay
    // follows real time.
    ComponentExtensions::DoAfterTime(
        _host, 0.5f, [&] { scaled = true; }, false);
    ComponentExtensions::DoAfterTime(_host, 0.5f, [&] { unscaled = true; });
    Platform::Time::SetTimeScale(0.0f);
    // One second is twice the delay, yet at scale 0 the scaled clock has not moved. Once thawed,
    // 0.6 seconds are enough for the full 0.5.
    _harness.Advance(1.0);
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled);
    Platform::Time::SetTimeScale(1.0f);
    _harness.Advance(0.6);
    EXPECT_TRUE(scaled);
}

TEST_F(SchedulerTest, DeactivatedHostCancelsSilentlyAndLaterWaitsStillWork) {
    bool ran = false;
    ComponentExtensions::DoAfterTime(_host, 0.2f, [&] { ran = true; });
    // Read while the wait is out, so it does not include that object. An equal count later means
    // the cancelled wait was not given back.
    const size_t readyWhileWaiting = WaitPool::WaitForSecondsRealtimeReady();
    _host->gameObject().SetActive(false);
    _harness.Advance(0.5);
    EXPECT_FALSE(ran);
    EXPECT_EQ(WaitPool::WaitForSecondsRealtimeReady(), readyWhileWaiting);  // never came back

    _host->gameObject().SetActive(true);
    int later = 0;
    const size_t count = readyWhileWaiting + 2;  // more than the stack holds
    for (size_t i = 0; i < count; ++i) ComponentExtensions::DoAfterTime(_host, 0.1f, [&] { ++later; });
    _harness.Advance(0.3);
    EXPECT_EQ(later, static_cast<int>(count));
}

TEST_F(SchedulerTest, OverlappingWaitsGrowTheStackToTheirNumber) {
    const size_t ready = WaitPool::WaitForSecondsReady();
    const size_t made = WaitPool::WaitForSecondsMade();
    int done = 0;
    // Asks for one wait more than is ready. With 3 on the stack, four delays empty it and make one
    // new object, and all four are ready again at the end.
    for (size_t i = 0; i < ready + 1; ++i)
        ComponentExtensions::DoAfterTime(
            _host, 0.1f, [&] { ++done; }, false);
    // No frame has run yet, so the waits are taken as the delays start.
    EXPECT_EQ(WaitPool::WaitForSecondsReady(), 0u);
    EXPECT_EQ(WaitPool::WaitForSecondsMade(), made + 1);
    _harness.Advance(0.3);
    EXPECT_EQ(done, static_cast<int>(ready + 1));
    EXPECT_EQ(WaitPool::WaitForSecondsReady(), ready + 1);
}

TEST_F(SchedulerTest, DoAfterFixedUpdateRunsAfterTheNextFixedStep) {
    bool ran = false;
    ComponentExtensions::DoAfterFixedUpdate(_host, [&] { ran = true; });
    // Two step lengths leave room for a full fixed step wherever the clock stood at the call.
    _harness.Advance(Platform::Time::fixedDeltaTime() * 2);
    EXPECT_TRUE(ran);
    // A null host gives an invalid handle instead of a started delay.
    EXPECT_FALSE(ComponentExtensions::DoAfterTime(nullptr, 1.0f, [] {}).IsValid());
}

TEST_F(SchedulerTest, ASecondStartUnderAKeyIsRefused) {
    Platform::LogCapture log;
    int first = 0, second = 0;
    CoroutineController::StartCoroutine(Counting(first), "Loop");
    // The holder of the key keeps it: this routine never runs its first step, so its counter stays
    // 0.
    CoroutineController::StartCoroutine(Counting(second), "Loop");
    _harness.Frames(3);
    EXPECT_EQ(log.Count("Couldn't start coroutine already exists!"), 1u);
    EXPECT_GT(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Loop"));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("loop"));  // ordinal comparison
}

TEST_F(SchedulerTest, OverrideReplacesTheRecordButNotTheRoutine) {
    int first = 0, second = 0;
    CoroutineController::StartCoroutine(Counting(first), "Loop");
    // The true asks to override the key's holder, and "Base" becomes the Type of the new record.
    CoroutineController::StartCoroutine(Counting(second), "Loop", true, "Base");
    ASSERT_EQ(CoroutineController::ActiveRoutines().size(), 1u);
    EXPECT_EQ(CoroutineController::ActiveRoutines()[0]->Type, "Base");
    _harness.Frames(2);
    // Taken before the stop, so that growth afterwards can come only from the replaced routine.
    const int firstBefore = first;
    // Stopping the key stops the new routine; the old one runs on untracked.
    EXPECT_TRUE(CoroutineController::StopCoroutine("Loop"));
    const int secondAtStop = second;
    _harness.Frames(2);
    EXPECT_EQ(second, secondAtStop);
    EXPECT_GT(first, firstBefore);
}

TEST_F(SchedulerTest, StopReturnsTrueOnceAndStopsTheRoutine) {
    int count = 0;
    CoroutineController::StartCoroutine(Counting(count), "Loop");
    EXPECT_TRUE(CoroutineController::StopCoroutine("Loop"));
    // Read after the stop, so it does not matter whether the routine already took a step while
    // starting.
    const int atStop = count;
    _harness.Frames(2);
    EXPECT_EQ(count, atStop);
    EXPECT_FALSE(CoroutineController::StopCoroutine("Loop"));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("Loop"));
}

TEST_F(SchedulerTest, EmptyKeyStartsNothing) {
    Platform::LogCapture log;
    int count = 0;
    CoroutineController::StartCoroutine(Counting(count), "");
    EXPECT_EQ(log.Count("HashKey can not be null"), 1u);
    // The coroutine object was created, but its body never began.
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(CoroutineController::ActiveRoutines().empty());
}

TEST_F(SchedulerTest, DoNextFrameRunsAfterThatFrameIsRendered) {
    std::vector<std::string> order;
    // The connections are named so that they last for the whole test; a temporary would end its
    // hook at once.
    Platform::ScopedConnection render =
        _harness.engine.AddPhaseHook(Platform::FramePhase::Render, [&] { order.push_back("render"); });
    Platform::ScopedConnection end =
        _harness.engine.AddPhaseHook(Platform::FramePhase::FrameEnd, [&] { order.push_back("end"); });
    Platform::ScopedConnection update = _harness.engine.AddPhaseHook(Platform::FramePhase::Update, [&] {
        // Only the first update finds the list empty, so the action is scheduled once.
        if (order.empty()) {
            order.push_back("update");
            CoroutineController::DoNextFrame([&] { order.push_back("action"); }, "Next");
        }
    });
    _harness.Frames(1);
    // The action falls between rendering and the end of the same frame in which it was requested,
    // despite the name DoNextFrame.
    EXPECT_EQ(order, (std::vector<std::string>{"update", "render", "action", "end"}));
}

TEST_F(SchedulerTest, KeyedDelaysUseTheirClockAndFreeTheKeyWhenDone) {
    int runs = 0;
    Platform::Time::SetTimeScale(0.0f);
    // Without the last flag the delay uses the scaled clock, which stands still here, so this key
    // remains taken.
    CoroutineController::DoAfterTime(
        0.2f, [&] { ++runs; }, "Scaled");
    CoroutineController::DoAfterTime(
        0.2f, [&] { ++runs; }, "Real", false, true);
    _harness.Advance(0.5);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Scaled"));
    // A routine that ended by itself no longer holds its key.
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("Real"));
    // Reuses the freed key. The total of 11 is 1 from the first real-time delay plus 10 from this
    // one, so the scaled action has still not run.
    CoroutineController::DoAfterTime(
        0.1f, [&] { runs += 10; }, "Real", false, true);
    _harness.Advance(0.2);
    EXPECT_EQ(runs, 11);
}

TEST_F(SchedulerTest, RecordsComeFromThePoolControllersTypedPool) {
    // Asks for one record but gets the pool that is already there, hence the 10 ready ones.
    auto* pool = _pools->CreatePool<CoroutineController::VelkRoutine>(1);
    EXPECT_EQ(CoroutineController::RecordPool(), pool);
    EXPECT_EQ(pool->DeactiveObjects().size(), 10u);
    int count = 0;
    CoroutineController::StartCoroutine(Counting(count), "Loop");
    EXPECT_EQ(pool->ActiveObjects().size(), 1u);
    CoroutineController::StopCoroutine("Loop");
    // Stopping gives the record back at once, without waiting for a frame.
    EXPECT_EQ(pool->ActiveObjects().size(), 0u);
}

TEST_F(SchedulerTest, RoutinesStopWithTheControllersObject) {
    int count = 0;
    CoroutineController::StartCoroutine(Counting(count), "Loop");
    _controller->gameObject().SetActive(false);
    // Lets the deactivation settle before the count is read, so the two further frames must add
    // nothing.
    _harness.Frames(2);
    const int after = count;
    _harness.Frames(2);
    EXPECT_EQ(count, after);
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("Loop"));
}

// Uses no fixture, so no controller exists: the request is logged and dropped, and its key stays
// free.
TEST(SchedulerWithoutScene, NothingIsRegisteredWithoutTheController) {
    Platform::EngineHarness harness;
    Platform::LogCapture log;
    CoroutineController::DoAfterTime(
        0.1f, [] {}, "Orphan");
    EXPECT_TRUE(log.Contains("There is no CoroutineController in scene"));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("Orphan"));
}

}  // namespace
