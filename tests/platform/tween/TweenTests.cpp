/*
 * Plays tweens against the static TweenManager one hand-stepped frame at a time and compares
 * values, states and callback counts with figures worked out on paper. The manager is shared by
 * the whole process, so the fixture empties it around a test, and tests that loop over cases empty
 * it again themselves. Handles, counters and targets are mostly locals that callbacks capture by
 * reference, so a tween must be finished or killed before those locals go out of scope. Nothing
 * here reads a real clock: time moves only through Frame, Frames and TweenManager::Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace {

// The linear ease keeps expected values simple arithmetic: start + (end - start) * elapsed /
// duration. The field's address fills both pointer arguments; tests that need another target
// replace it with SetTarget.
Tween Linear(float* field, float end, float duration) {
    return Tween::To(field, field, end, duration).SetEase(Ease::Linear);
}

}  // namespace

// The two frames add up to exactly one second. The handle reads inactive and the count drops to 0
// right after the finishing frame, with no further update needed.
TEST_F(TweenTest, ReachesTheEndAfterItsDurationAndThenReadsInactive) {
    float value = 0;
    Tween tween = Linear(&value, 10, 1);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(tween.IsPlaying());
    Frame(0.75f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopTypesMidwayAndAtTheEnd) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        float inSecondLoop;  // a quarter into the second loop
        float atEnd;
    };
    // A quarter into loop two, Restart is back at 2.5, Yoyo runs backwards from 10 to 7.5, and
    // Incremental builds on the first loop's end, 10 + 2.5. At the end Yoyo depends on parity: two
    // loops finish on 0, three on 10. Incremental adds 10 a loop and so reaches 30.
    const Case cases[] = {
        {"restart", LoopType::Restart, 3, 2.5f, 10.0f},
        {"yoyo even", LoopType::Yoyo, 2, 7.5f, 0.0f},
        {"yoyo odd", LoopType::Yoyo, 3, 7.5f, 10.0f},
        {"incremental", LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int steps = 0;
        int completes = 0;
        Linear(&value, 10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        // 1.25 s crosses one loop boundary, hence a single step report.
        Frame(1.25f);
        EXPECT_FLOAT_EQ(value, c.inSecondLoop);
        EXPECT_EQ(steps, 1);
        // One long frame has to pass through the remaining loops, reporting a step for each, and
        // then stop at the end value without using the surplus time.
        Frame(10.0f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        // The callbacks refer to this iteration's counters, so the manager is emptied before they
        // go away.
        Clear();
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
    float value = 0;
    int steps = 0;
    bool completed = false;
    Tween tween =
        Linear(&value, 10, 1).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            completed = true;
        });
    // 41 frames of 0.5 s make 20.5 loops: 20 step reports, and since 20 is even the current loop
    // runs forwards and stands halfway, at 5.
    Frames(0.5f, 41);
    EXPECT_EQ(steps, 20);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // An endless tween has no end to jump to, so Complete leaves it playing. Kill then ends it
    // without the completion callback.
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, FrozenScaledTimeHoldsScaledTweensButNotUnscaledOnes) {
    float scaled = 0;
    float unscaled = 0;
    Linear(&scaled, 10, 1);
    // SetUpdate(true) moves the tween onto the second delta passed to Update; the other tween
    // follows the first. Giving the two deltas different values, with one of them zero, shows that
    // neither tween reads the wrong one.
    Linear(&unscaled, 10, 1).SetUpdate(true);
    TweenManager::Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
    TweenManager::Update(0.25f, 0.0f);
    EXPECT_FLOAT_EQ(scaled, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
}

TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistance) {
    float value = 0;
    // Speed-based tweens read the duration argument as units per second: a distance of 10 at 5 a
    // second takes 2 s, so one second covers half the way.
    Tween tween = Linear(&value, 10, 5).SetSpeedBased();
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);

    Vector2 point;
    // For a vector the distance is its length. (30, 40) is 50 long, which at 100 a second takes
    // 0.5 s, so a 0.25 s frame reaches the midpoint (15, 20).
    Tween flight = Tween::To(&point, &point, Vector2(30, 40), 100).SetSpeedBased().SetEase(Ease::Linear);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(flight.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(point.x, 15.0f);
    EXPECT_FLOAT_EQ(point.y, 20.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCarriesTheRemainder) {
    float value = 4;
    bool started = false;
    Linear(&value, 14, 1).SetDelay(0.5f).OnStart([&] { started = true; });
    Frame(0.25f);
    EXPECT_FALSE(started);
    value = 0;  // the start value is taken when the delay is over
    // 0.75 s have passed and the delay used 0.5, so 0.25 s go into the tween: a quarter of the way
    // from 0 to 14 is 3.5. A start value taken at creation would give 4 + 2.5 = 6.5 instead.
    Frame(0.5f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(value, 3.5f);
}

TEST_F(TweenTest, CallbacksRunInLifecycleOrder) {
    float value = 0;
    std::vector<std::string> log;
    Tween tween = Linear(&value, 1, 1).SetLoops(2);
    tween.OnStart([&] { log.push_back("start"); })
        .OnPlay([&] { log.push_back("play"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    tween.AddOnComplete([&] { log.push_back("complete listener"); });
    tween.AddOnKill([&] { log.push_back("kill listener"); });
    // Two one-second loops in half-second frames give four updates, with a step after the second
    // and the fourth. Start and play come before the first update, and a frame's update comes
    // before its step. Completion precedes the automatic kill, and added listeners run after the
    // single callback of the same event.
    Frames(0.5f, 4);
    const std::vector<std::string> expected = {
        "start",  "play",         "update", "update",   "step",
        "update", "update",       "step",   "complete", "complete listener",
        "kill",   "kill listener"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, ACallbackSettingOtherCallbacksKeepsItself) {
    float value = 0;
    int updates = 0;
    int completes = 0;
    Tween tween = Linear(&value, 1, 1);
    // The running callback changes its own tween's callbacks. It must survive that, or updates
    // would stop at 1. OnComplete replaces the earlier one instead of adding to it, so four calls
    // still lead to one completion.
    tween.OnUpdate([&] {
        ++updates;
        tween.OnComplete([&] { ++completes; });
    });
    Frames(0.25f, 4);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        std::vector<std::string> calls;
    };
    // A plain kill leaves the value where the frame put it, 2.5. A completing kill first moves it
    // to the end and reports completion, then reports the kill.
    const Case cases[] = {
        {false, 2.5f, {"kill"}},
        {true, 10.0f, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete ? "completing" : "not completing");
        float value = 0;
        std::vector<std::string> calls;
        Tween tween = Linear(&value, 10, 1).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
            calls.push_back("kill");
        });
        Frame(0.25f);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        // Another full second shows that a killed tween writes nothing more and repeats no
        // callback.
        Frame(1.0f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(calls, c.calls);
        Clear();
    }
}

TEST_F(TweenTest, KillByTargetStopsItsTweensAndSequencesHoldingThem) {
    int a = 0;
    int b = 0;
    float x = 0, y = 0, z = 0, w = 0;
    Tween first = Linear(&x, 1, 1).SetTarget(&a);
    Tween second = Linear(&y, 1, 1).SetTarget(&a);
    Tween other = Linear(&z, 1, 1).SetTarget(&b);
    Sequence holder = Sequence::Create();
    // The target belongs to the inner tween, not to the sequence. Killing by that target still has
    // to end the sequence, or it would go on playing a dead member.
    holder.Append(Linear(&w, 1, 1).SetTarget(&a));
    EXPECT_TRUE(TweenManager::IsTweening(&a));

    // Two free tweens count one each, and the held tween together with its sequence adds one more.
    // No frame has run yet, so x, y and w stay at 0 afterwards.
    EXPECT_EQ(TweenManager::Kill(&a), 3);
    EXPECT_FALSE(TweenManager::IsTweening(&a));
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(holder.IsActive());
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x + y + w, 0.0f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    EXPECT_TRUE(other.IsActive());

    // Passing true finishes the tween on its way out, taking z from 0.5 straight to 1.
    EXPECT_EQ(TweenManager::Kill(&b, true), 1);
    EXPECT_FLOAT_EQ(z, 1.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringAnUpdate) {
    float a = 0, b = 0, c = 0, d = 0;
    // Both handles are declared before the callbacks that capture them by reference, because they
    // are assigned only later.
    Tween later;
    Tween created;
    bool laterKilled = false;
    // Created first, so it runs first in the frame and `later` dies before its turn.
    Linear(&a, 1, 1).OnUpdate([&] { later.Kill(); }).OnComplete([&] { created = Linear(&c, 1, 1); });
    later = Linear(&b, 1, 1).OnKill([&] { laterKilled = true; });
    // Kills itself from its own callback: no completion, no further writes.
    bool selfCompleted = false;
    Tween self = Linear(&d, 1, 0.5f);
    self.OnUpdate([&] { self.Kill(); }).OnComplete([&] { selfCompleted = true; });

    // One second would be enough to finish all three tweens, so what stays undone is due to the
    // kills. The first tween completes in this frame, and its callback creates the new one while
    // the update is still running.
    Frame(1.0f);
    EXPECT_TRUE(laterKilled);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(selfCompleted);
    ASSERT_TRUE(created.IsActive());
    EXPECT_FLOAT_EQ(c, 0.0f);  // created during the update: starts on the next one
    Frame(0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    float value = 0;
    Tween old = Linear(&value, 1, 0.1f);
    Frame(0.2f);
    Frame(0.0f);  // the finished record goes back to the pool
    float next = 0;
    // Created after the pool got the record back, so it can take over the slot that `old` still
    // refers to. Kill and OnComplete through `old` must then do nothing: a kill would stop
    // `fresh`, and a callback set by mistake would fail the test when `fresh` completes.
    Tween fresh = Linear(&next, 1, 1);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.OnComplete([] { FAIL() << "a stale handle set a callback"; });
    EXPECT_TRUE(fresh.IsActive());
    Frame(1.0f);
    EXPECT_FLOAT_EQ(next, 1.0f);
}

TEST_F(TweenTest, ListenersCanBeRemovedBySomeoneElseOrByThemselves) {
    float value = 0;
    Tween tween = Linear(&value, 1, 1);
    int removedCalls = 0;
    int keptCalls = 0;
    const TweenListenerId removed = tween.AddOnComplete([&] { ++removedCalls; });
    tween.AddOnComplete([&] { ++keptCalls; });
    EXPECT_TRUE(tween.RemoveOnComplete(removed));
    // An id works once; removing it again reports false and leaves the other listener alone.
    EXPECT_FALSE(tween.RemoveOnComplete(removed));

    // One listener on both completion and kill that leaves both on first call,
    // as a group of tweens tracking members it does not own does.
    int trackerCalls = 0;
    TweenListenerId onComplete = 0;
    TweenListenerId onKill = 0;
    // The ids are captured by reference because they get their values only after the lambda has
    // been handed over. Completion and the automatic kill happen in the same frame, so the first
    // call must take the listener off the kill list in time for trackerCalls to stay 1.
    auto leave = [&] {
        ++trackerCalls;
        tween.RemoveOnComplete(onComplete);
        tween.RemoveOnKill(onKill);
    };
    onComplete = tween.AddOnComplete(leave);
    onKill = tween.AddOnKill(leave);
    // A listener that removes a later one while the list runs.
    int victimCalls = 0;
    TweenListenerId victim = 0;
    // Listeners run in the order they were added, so this one removes `victim` before its turn.
    // The running list must skip the removed entry, not call it.
    tween.AddOnComplete([&] { tween.RemoveOnComplete(victim); });
    victim = tween.AddOnComplete([&] { ++victimCalls; });

    Frame(1.0f);
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(trackerCalls, 1);
    EXPECT_EQ(victimCalls, 0);
}

TEST_F(TweenTest, FromAndRelativeEnds) {
    float value = 3;
    // From swaps the ends: the given 10 becomes the start and the current 3 the goal.
    Linear(&value, 10, 1).From();
    EXPECT_FLOAT_EQ(value, 10.0f);  // jumps to the given start at once
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);

    // Relative ends are added to the current value: 3 + 2 = 5.
    Linear(&value, 2, 1).SetRelative();
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    // From(true) combines both: it starts at 5 + 2 = 7 and returns to 5.
    Linear(&value, 2, 1).From(true);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, PlaybackControlsOnAKeptTween) {
    float value = 0;
    // Without auto-kill the finished tween keeps its record and reads active and complete, so the
    // handle can still replay it. The steps below build on each other's state, so their order
    // matters.
    Tween tween = Linear(&value, 10, 1).SetAutoKill(false);
    Frame(2.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Pause();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Play();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // Goto takes a time, not a fraction of the value, and leaves the tween paused at 0.25 s, where
    // the value is 2.5.
    tween.Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    bool completed = false;
    tween.OnComplete([&] { completed = true; });
    // Complete works from the rewound, paused state too and still reports completion.
    tween.Complete();
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdateEvenWithTimeFrozen) {
    float value = 0;
    bool completed = false;
    Tween::To(&value, &value, 4.0f, 0.0f).OnComplete([&] { completed = true; });
    // No time passes at all, so completion cannot depend on elapsed time growing; a duration of
    // zero must also never become a divisor.
    TweenManager::Update(0.0f, 0.0f);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, IntValueAndAlphaTweens) {
    int coins = 0;
    Tween::ToInt([&] { return coins; }, [&](int v) { coins = v; }, 10, 1).SetEase(Ease::Linear);
    float reported = 0;
    Tweens::Value(2, 4, 1, [&](float v) { reported = v; }).SetEase(Ease::Linear);
    Color colour(0.2f, 0.4f, 0.6f, 1.0f);
    Tweens::Fade(
        &colour, [&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 1)
        .SetEase(Ease::Linear);
    // At 0.3 of the way the integer is 3, the value 2 + 2 * 0.3 = 2.6 and the alpha 1 - 0.3 = 0.7.
    // Green is checked because the fade writes a whole colour back and must leave the other
    // channels as they were.
    Frame(0.3f);
    EXPECT_EQ(coins, 3);
    EXPECT_FLOAT_EQ(reported, 2.6f);
    EXPECT_FLOAT_EQ(colour.a, 0.7f);
    EXPECT_FLOAT_EQ(colour.g, 0.4f);
}

TEST_F(TweenTest, ShakeWandersWithinItsStrengthAndEndsOnTheOrigin) {
    const Vector2 origin(100, 50);
    auto run = [&](std::uint32_t seed) {
        Vector2 pos = origin;
        std::vector<Vector2> path;
        Tweens::Shake(
            &pos, [&] { return pos; }, [&](Vector2 p) { pos = p; }, 0.5f, Vector2(10, 10),
            ShakeOptions{.seed = seed});
        // Thirty frames of 1/60 s fill the 0.5 s duration, so the last recorded point is the end
        // of the shake. The tween refers to the local `pos`, which must not be written after this
        // lambda returns.
        for (int i = 0; i < 30; ++i) {
            Frame(1.0f / 60.0f);
            path.push_back(pos);
        }
        return path;
    };
    const std::vector<Vector2> path = run(7);
    float farthest = 0;
    for (const Vector2& p : path) farthest = std::max(farthest, (p - origin).Length());
    EXPECT_GT(farthest, 2.0f);
    // The strength limits each axis to 10, so the farthest corner is 10 * sqrt(2), about 14.142;
    // the factor is rounded up slightly. The lower bound above rules out a shake that barely
    // moves.
    EXPECT_LE(farthest, 10.0f * 1.4143f);
    EXPECT_EQ(path.back(), origin);
    EXPECT_EQ(run(7), path);  // the seed fixes the shake
    EXPECT_NE(run(8), path);
}

TEST_F(TweenTest, PunchSwingsTowardsTheOffsetAndSettlesBack) {
    float scale = 1;
    Tweens::Punch(
        &scale, [&] { return scale; }, [&](float s) { scale = s; }, 0.5f, 1.0f, PunchOptions{.vibrato = 4});
    // The swing goes above the rest value first and is below it at 0.3 s. The last frame runs past
    // the one-second duration, after which the scale must be back at its start, not merely near
    // it.
    Frame(0.1f);
    EXPECT_GT(scale, 1.0f);
    Frame(0.2f);
    EXPECT_LT(scale, 1.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(scale, 1.0f);
}
