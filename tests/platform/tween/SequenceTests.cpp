/*
 * Checks how a sequence places its items in time, repeats them and passes on a kill. Each test
 * moves plain floats with linear tweens, advances time by hand through Frame() and compares the
 * values after each step. Linear easing keeps the expected numbers simple fractions of the elapsed
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/log/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

using namespace Platform;

namespace {

Tween Linear(float* field, float end, float duration) {
    return Tween::To(field, field, end, duration).SetEase(Ease::Linear);
}

}  // namespace

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallback) {
    float x = 0, y = 0, z = 0;
    std::vector<float> calledAt;
    float clock = 0;
    Sequence seq = Sequence::Create();
    // The resulting timeline: x runs 0 to 1 and then 1 to 2, y joins the second x tween at 1 to 2,
    // z runs 0.5 to 1.5, and the interval moves the callback to 2.5.
    seq.Append(Linear(&x, 1, 1))
        .Append(Linear(&x, 3, 1))  // carries on from where the first left x
        .Join(Linear(&y, 1, 1))
        .Insert(0.5f, Linear(&z, 1, 1))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calledAt.push_back(clock); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    auto step = [&](float dt) {
        // The clock moves before the frame runs, so a callback fired in that frame records the
        // time at its end.
        clock += dt;
        Frame(dt);
    };
    step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(z, 0.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    step(0.5f);
    // At 1.5 the second tween is halfway from 1 to 3, hence 2.
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    step(0.5f);
    EXPECT_TRUE(calledAt.empty());
    step(0.5f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(calledAt, std::vector<float>{2.5f});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceLoopsReplayTheirItems) {
    struct Case {
        LoopType type;
        float midSecondLoop;
        float atEnd;
    };
    const Case cases[] = {{LoopType::Restart, 0.5f, 1.0f}, {LoopType::Yoyo, 0.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        float x = 0;
        int startCallbacks = 0;
        int endCallbacks = 0;
        int childCompletes = 0;
        int steps = 0;
        Sequence seq = Sequence::Create();
        seq.InsertCallback(0, [&] { ++startCallbacks; })
            .Append(Linear(&x, 1, 1).OnComplete([&] { ++childCompletes; }))
            .AppendCallback([&] { ++endCallbacks; });
        seq.SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        // Half a second into the second loop both types give 0.5, one on its way up and the other
        // on its way down.
        Frame(1.5f);
        EXPECT_FLOAT_EQ(x, c.midSecondLoop);
        // The total of 2.5 passes the length of 2, so each type must stop at its end value: 1 for
        // a restart, 0 for a yoyo.
        Frame(1.0f);
        EXPECT_FLOAT_EQ(x, c.atEnd);
        EXPECT_EQ(steps, 2);
        // A yoyo's way back runs its items in reverse and fires nothing.
        EXPECT_EQ(startCallbacks, c.type == LoopType::Restart ? 2 : 1);
        EXPECT_EQ(endCallbacks, c.type == LoopType::Restart ? 2 : 1);
        EXPECT_EQ(childCompletes, c.type == LoopType::Restart ? 2 : 1);
        EXPECT_FALSE(seq.IsActive());
        Clear();
    }
}

TEST_F(TweenTest, KillingASequenceKillsWhatItHoldsAndAStartedOneTakesNoMoreItems) {
    float x = 0, y = 0;
    bool childKilled = false;
    Tween child = Linear(&x, 1, 1).OnKill([&] { childKilled = true; });
    Sequence seq = Sequence::Create();
    seq.Append(child);
    Frame(0.5f);

    LogCapture log;
    Tween late = Linear(&y, 1, 1);
    seq.Append(late);
    // The refused append is logged once, and the tween stays outside the sequence.
    EXPECT_EQ(log.Lines().size(), 1u);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(y, 0.25f);  // left to play on its own

    seq.Kill();
    EXPECT_TRUE(childKilled);
    EXPECT_FALSE(child.IsActive());
    // x had reached 0.75 when the sequence was killed, and this further frame must not move it.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.75f);
}
