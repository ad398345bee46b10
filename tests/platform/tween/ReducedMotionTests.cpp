/*
 * Runs tweens with reduced motion switched on and checks which ones are cut short. Movement with
 * an end jumps to it on its first frame and still calls its completion callback; endless movement
 * rests at its start value; unmarked tweens and fades run at their normal pace. Time advances only
 * through the Frame calls, so the expected values follow from the deltas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TweenFixture.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace {

class ReducedMotionTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        TweenManager::SetReducedMotion(true);
    }
    // The switch is static, so it is turned off here or it would reach tests outside this fixture.
    void TearDown() override {
        TweenManager::SetReducedMotion(false);
        TweenTest::TearDown();
    }
};

}  // namespace

TEST_F(ReducedMotionTest, MovementEndsOnTheFirstFrameWithItsCallbacksAndOtherTweensKeepTheirTime) {
    struct Case {
        const char* name;
        std::function<Tween(Vector2&)> make;
        Vector2 end;
        bool moves;
    };
    // The getters and setters keep a reference to the caller's vector, so a tween must not outlive
    // it.
    const auto get = [](Vector2& v) { return [&v] { return v; }; };
    const auto set = [](Vector2& v) { return [&v](Vector2 w) { v = w; }; };
    const Case cases[] = {
        {"move",
         [&](Vector2& v) {
             return Tweens::Move(&v, get(v), set(v), {10, 20}, 1);
         },
         {10, 20},
         true},
        {"scale", [&](Vector2& v) { return Tweens::Scale(&v, get(v), set(v), 3.0f, 1); }, {3, 3}, true},
        {"size",
         [&](Vector2& v) {
             return Tweens::Size(&v, get(v), set(v), {5, 6}, 1);
         },
         {5, 6},
         true},
        {"shake, back on its origin",
         [&](Vector2& v) {
             return Tweens::Shake(&v, get(v), set(v), 1, {30, 30});
         },
         {0, 0},
         true},
        {"punch",
         [&](Vector2& v) {
             return Tweens::Punch(&v, get(v), set(v), {30, 0}, 1);
         },
         {0, 0},
         true},
        {"marked, delayed, speed-based, three loops",
         [&](Vector2& v) {
             // At 10 units a second one loop of 100 takes 10 seconds, after a delay of 2. Three
             // incremental loops each start where the last ended, giving 300, and all of it
             // collapses into one frame.
             return Tween::To(get(v), set(v), {100, 0}, 10.0f)
                 .SetSpeedBased()
                 .SetDelay(2)
                 .SetLoops(3, LoopType::Incremental)
                 .SetMovement();
         },
         {300, 0},
         true},
        {"an unmarked tween is not movement",
         [&](Vector2& v) {
             // Half of a linear one-second tween to 10 gives 5, and the tween is still active.
             return Tween::To(get(v), set(v), {10, 0}, 1).SetEase(Ease::Linear);
         },
         {5, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector2 value{0, 0};
        int completed = 0;
        Tween tween = c.make(value).OnComplete([&] { ++completed; });
        Frame(0.5f);
        EXPECT_FLOAT_EQ(value.x, c.end.x);
        EXPECT_FLOAT_EQ(value.y, c.end.y);
        EXPECT_EQ(completed, c.moves ? 1 : 0);
        EXPECT_EQ(tween.IsActive(), !c.moves);
        // Kills the tween that is still running before the value it refers to goes out of scope.
        Clear();
    }
}

TEST_F(ReducedMotionTest, AnEndlessMovementHoldsStillAtItsStartAndFadesStillRun) {
    float scale = 1.0f;
    Color color = Color::White();
    Tweens::Scale(
        &scale,
        [&] {
            return Vector2{scale, scale};
        },
        [&](Vector2 v) { scale = v.x; }, 1.4f, 0.5f)
        .SetLoops(-1, LoopType::Yoyo);
    Tweens::Fade(
        &color, [&] { return color; }, [&](Color c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    // Three frames of 0.2 take the one-second fade to 0.6, leaving alpha at 0.4, while the yoyo
    // without an end stays at 1.
    Frames(0.2f, 3);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_NEAR(color.a, 0.4f, 1e-4f);

    // Turned on while a pulse is under way: it goes back to its start and stays.
    TweenManager::SetReducedMotion(false);
    // With the mode off, one frame is enough to move the pulse off its start, so the return to 1
    // below is a real change.
    Frame(0.2f);
    ASSERT_GT(scale, 1.0f);
    TweenManager::SetReducedMotion(true);
    Frames(0.2f, 2);
    EXPECT_FLOAT_EQ(scale, 1.0f);
}
