/*
 * Tests coroutines that run on a component: in which frame and phase each kind of wait resumes,
 * how nested routines and exceptions behave, and what stops a routine early. The fixture supplies
 * an engine with one host object. A test starts a routine on the host, advances frames or seconds,
 * and then checks the flags, counters or text lists that the routine body changed. StartRoutine
 * runs the body up to its first wait, so some checks come before any frame has run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

using namespace Platform;

namespace {

struct Host : Component {};

// The members are public because the stop actions in one test reach them through a Routines
// reference, and a class derived from the fixture may not use protected members that way.
class Routines : public ::testing::Test {
public:
    Routines() {
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>();
    }
    // Runs frames until the flag is set; returns the frames that took, or -1.
    int FramesUntil(const bool& flag, int limit = 1000) {
        // The flag is read after each frame, so a result of 1 means the routine finished in the
        // first frame.
        for (int i = 1; i <= limit; ++i) {
            h.Frames(1);
            if (flag) return i;
        }
        return -1;
    }
    EngineHarness h;
    GameObject* go = nullptr;
    Host* host = nullptr;
};

// The wait is taken by value, so it lives in the coroutine frame while the routine is suspended.
// The flag is only a reference and must outlive the routine.
Routine SetAfter(bool& flag, auto wait) {
    co_await wait;
    flag = true;
}

TEST_F(Routines, WaitKindsAgainstTheClocks) {
    h.frameSeconds = 0.125;  // exact in binary, so the counts below are exact too
    struct Case {
        const char* name;
        std::function<Routine(bool&)> make;
        float timeScale;
        int frames;  // -1: never within the limit
    };
    // At 0.125 s per frame, 0.5 s takes 4 frames. At half speed each frame adds only 0.0625 s, so
    // it takes 8. With a scale of 0 neither scaled time nor the fixed step moves on, while the
    // realtime wait still ends after 4 frames.
    const std::vector<Case> cases = {
        {"next frame", [](bool& f) { return SetAfter(f, NextFrame{}); }, 1.0f, 1},
        {"scaled 0.5 s", [](bool& f) { return SetAfter(f, WaitForSeconds(0.5)); }, 1.0f, 4},
        {"scaled 0 s waits a frame", [](bool& f) { return SetAfter(f, WaitForSeconds(0)); }, 1.0f, 1},
        {"scaled at half speed", [](bool& f) { return SetAfter(f, WaitForSeconds(0.5)); }, 0.5f, 8},
        {"scaled while frozen", [](bool& f) { return SetAfter(f, WaitForSeconds(0.5)); }, 0.0f, -1},
        {"realtime while frozen", [](bool& f) { return SetAfter(f, WaitForSecondsRealtime(0.5)); }, 0.0f, 4},
        {"fixed step while frozen", [](bool& f) { return SetAfter(f, WaitForFixedUpdate{}); }, 0.0f, -1},
        {"fixed step", [](bool& f) { return SetAfter(f, WaitForFixedUpdate{}); }, 1.0f, 1},
    };
    for (const auto& tc : cases) {
        Time::SetTimeScale(tc.timeScale);
        bool done = false;
        host->StartRoutine(tc.make(done));
        EXPECT_FALSE(done) << tc.name;
        EXPECT_EQ(FramesUntil(done, 30), tc.frames) << tc.name;
        // The frozen cases leave a routine suspended that refers to done. It has to go before done
        // leaves scope, or it could write there once time moves again.
        host->StopAllRoutines();
    }
    Time::SetTimeScale(1.0f);
}

TEST_F(Routines, RunsAtOnceUpToTheFirstWaitThenInTheRoutinePhase) {
    std::vector<std::string> log;
    h.engine.AddPhaseHook(FramePhase::Update, [&] { log.push_back("update-hook"); });
    h.engine.AddPhaseHook(FramePhase::LateUpdate, [&] { log.push_back("late-hook"); });
    h.engine.AddPhaseHook(FramePhase::Render, [&] { log.push_back("render"); });
    h.engine.AddPhaseHook(FramePhase::FrameEnd, [&] { log.push_back("frame-end"); });
    // The captures belong to the lambda object and not to the coroutine frame. The lambda
    // therefore needs a name and must stay alive until the routine has ended; the same goes for
    // the other capturing lambdas here.
    auto body = [&]() -> Routine {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("next-frame");
        co_await EndOfFrame{};
        log.push_back("end-of-frame");
        // This wait begins while the end-of-frame phase is already running, so it resumes in that
        // phase of the second frame and not again in the first.
        co_await EndOfFrame{};
        log.push_back("end-of-frame-2");
    };
    host->StartRoutine(body());
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    h.Frames(2);
    // The two frames read left to right. Routines waiting for the next frame resume between the
    // Update and LateUpdate hooks, and end-of-frame waits resume after Render but before the
    // FrameEnd hook.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update-hook", "next-frame", "late-hook", "render",
                                             "end-of-frame", "frame-end", "update-hook", "late-hook",
                                             "render", "end-of-frame-2", "frame-end"}));
}

TEST_F(Routines, PredicatesAreAskedOncePerFrame) {
    int asked = 0;
    bool open = false;
    bool done = false;
    auto body = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++asked;
            return open;
        }};
        co_await WaitWhile{[&] { return !open; }};
        done = true;
    };
    host->StartRoutine(body());
    EXPECT_EQ(asked, 0) << "not asked in the frame it was yielded";
    h.Frames(3);
    EXPECT_EQ(asked, 3);
    // The first predicate answers true in the fourth frame. The second wait is yielded there and
    // first asked in the fifth, which is why done needs one more frame.
    open = true;
    h.Frames(1);
    EXPECT_FALSE(done) << "the second wait starts counting from the next frame";
    h.Frames(1);
    EXPECT_TRUE(done);
}

struct CountingWait : CustomYieldInstruction {
    int asked = 0;
    int until = 3;
    // Answers true on the first two asks and false from the third on. The counter is not reset, so
    // a used instance stays finished.
    bool keepWaiting() override { return ++asked < until; }
};

TEST_F(Routines, CustomYieldIsAskedOncePerFrameInTheRoutinePhase) {
    CountingWait wait;
    int frameOfAsk = -1;
    bool done = false;
    std::vector<int> askedAtUpdate;
    h.engine.AddPhaseHook(FramePhase::Update, [&] { askedAtUpdate.push_back(wait.asked); });
    auto body = [&]() -> Routine {
        // Waiting through a pointer uses the test's own object and not a copy, so its counter can
        // be read from outside.
        co_await &wait;
        frameOfAsk = Time::frameCount();
        co_await wait;  // by reference too
        done = true;
    };
    host->StartRoutine(body());
    h.Frames(3);
    EXPECT_EQ(wait.asked, 3);
    EXPECT_EQ(frameOfAsk, 3);
    EXPECT_EQ(askedAtUpdate, (std::vector<int>{0, 1, 2})) << "asked after Update, once a frame";
    h.Frames(1);
    EXPECT_TRUE(done) << "the reused wait answers false at once now";
}

Routine Inner(std::vector<std::string>& log, bool fail) {
    log.push_back("inner-start");
    co_await NextFrame{};
    // Thrown after a wait, so the exception comes up while a frame resumes the routine, and it
    // must still reach the catch around the co_await in the outer one.
    if (fail) throw std::runtime_error("inner failed");
    log.push_back("inner-end");
}

TEST_F(Routines, NestedRoutinesRunToTheirEndAndPassExceptionsUp) {
    std::vector<std::string> log;
    auto outer = [&](bool fail) -> Routine {
        log.push_back("outer-start");
        try {
            // The inner routine starts at once, within the same StartRoutine call. When it ends,
            // the outer one goes on in the same frame.
            co_await Inner(log, fail);
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
        log.push_back("outer-end");
    };
    host->StartRoutine(outer(false));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start"}));
    h.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
    log.clear();
    host->StartRoutine(outer(true));
    h.Frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer-start", "inner-start", "caught inner failed", "outer-end"}));
    EXPECT_EQ(h.engine.RunningRoutineCount(), 0);
}

TEST_F(Routines, UncaughtExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    bool other = false;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    };
    host->StartRoutine(failing());
    host->StartRoutine(SetAfter(other, WaitForSeconds(0.1)));
    // Twice the 0.1 s wait, so the second routine has time to finish after the first one has
    // failed on the same host.
    h.Advance(0.2);
    EXPECT_TRUE(log.Contains("Routine on 'Host' failed: bad step"));
    EXPECT_TRUE(other);
}

// Counts destructor calls. As a local of the coroutine body it shows that the coroutine frame was
// really destroyed, and exactly once.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

TEST_F(Routines, StoppedByTheirHostAndItsObject) {
    struct Case {
        const char* name;
        std::function<void(Routines&, RoutineHandle)> stop;
        bool stops;
    };
    const std::vector<Case> cases = {
        {"StopRoutine", [](Routines& t, RoutineHandle r) { t.host->StopRoutine(r); }, true},
        {"StopAllRoutines", [](Routines& t, RoutineHandle) { t.host->StopAllRoutines(); }, true},
        {"object deactivated", [](Routines& t, RoutineHandle) { t.go->SetActive(false); }, true},
        {"parent deactivated",
         [](Routines& t, RoutineHandle) {
             GameObject* p = GameObject::Create("P");
             t.go->SetParent(p);
             p->SetActive(false);
         },
         true},
        {"host destroyed", [](Routines& t, RoutineHandle) { Destroy(t.host); }, true},
        {"only the component disabled", [](Routines& t, RoutineHandle) { t.host->SetEnabled(false); }, false},
    };
    for (const auto& tc : cases) {
        // A fresh host per case, since earlier ones may have been destroyed or deactivated. The
        // fixture members are replaced because the stop actions work on them.
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>();
        int destroyed = 0;
        bool done = false;
        auto body = [&]() -> Routine {
            Guard guard{&destroyed};
            co_await WaitForSeconds(0.5);
            done = true;
        };
        RoutineHandle handle = host->StartRoutine(body());
        EXPECT_TRUE(host->IsRoutineRunning(handle)) << tc.name;
        tc.stop(*this, handle);
        // Twice the length of the wait, so a routine that was not stopped must have finished by
        // now. It also passes the end of a frame, which the deferred Destroy needs.
        h.Advance(1.0);
        EXPECT_EQ(done, !tc.stops) << tc.name;
        EXPECT_EQ(destroyed, 1) << tc.name << ": the frame is destroyed, locals included";
        EXPECT_EQ(h.engine.RunningRoutineCount(), 0) << tc.name;
    }
}

TEST_F(Routines, InactiveHostRefusesToStart) {
    LogCapture log;
    go->SetActive(false);
    bool done = false;
    // The refusal shows in an invalid handle and a log line, not in an exception.
    RoutineHandle handle = host->StartRoutine(SetAfter(done, NextFrame{}));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the game object 'Host' is inactive!"));
}

TEST_F(Routines, ARoutineMayStopItselfOrDestroyItsHost) {
    // Declared ahead of the lambda that uses it. The handle is assigned only when StartRoutine
    // returns, so the body must wait once before it reads it.
    RoutineHandle self;
    int after = 0;
    auto stopper = [&]() -> Routine {
        co_await NextFrame{};
        host->StopRoutine(self);
        ++after;  // runs on until the next wait, as the engine does
        // The stop takes hold at this wait, so the second increment is not reached and after stays
        // 1.
        co_await NextFrame{};
        ++after;
    };
    self = host->StartRoutine(stopper());
    h.Frames(3);
    EXPECT_EQ(after, 1);

    auto destroyer = [&]() -> Routine {
        co_await NextFrame{};
        // Destroys the object, and its host with it, while the body is still running. The body
        // goes on to its next wait and is not resumed from there, which leaves after at 1 and no
        // running routine.
        DestroyImmediate(go);
        co_await NextFrame{};
        ++after;
    };
    host->StartRoutine(destroyer());
    h.Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(h.engine.RunningRoutineCount(), 0);
}

}  // namespace
