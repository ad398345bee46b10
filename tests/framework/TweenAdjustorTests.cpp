/*
 * Checks a group that collects running tweens, kills them together and drops those that end by
 * themselves. The tweens are driven by hand through TweenManager::Update, so no real time passes.
 */
#include "framework/adjustors/TweenAdjustor.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/tween/TweenManager.h"

using Generics::Adjustors::TweenAdjustor;
using Platform::Tween;
using Platform::TweenManager;

namespace {

class TweenAdjustorTest : public testing::Test {
protected:
    // The tweens write through a pointer to _value, a member of the fixture, so they must be gone
    // before the fixture is. The manager is also shared by the tests.
    void TearDown() override { TweenManager::KillAll(); }
    Tween Run(float duration) { return Tween::To(this, &_value, 1.0f, duration); }
    float _value = 0.0f;
};

TEST_F(TweenAdjustorTest, KillStopsEveryTweenWithoutCompleting) {
    TweenAdjustor adjustor;
    int completed = 0;
    Tween a = Run(1.0f), b = Run(1.0f), c = Run(1.0f);
    for (Tween* t : {&a, &b, &c}) t->OnComplete([&] { ++completed; });
    adjustor + a + b;
    adjustor += c;
    TweenManager::Update(0.1f, 0.1f);
    ASSERT_EQ(adjustor.Count(), 3u);

    adjustor.Kill();
    EXPECT_EQ(adjustor.Count(), 0u);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenAdjustorTest, FinishedOrOutsideKilledTweensLeaveAtOnce) {
    TweenAdjustor adjustor;
    Tween shortOne = Run(0.2f), other = Run(5.0f), third = Run(5.0f);
    adjustor + shortOne + other + third;
    TweenManager::Update(0.0f, 0.0f);
    // 0.3 is past the 0.2 of shortOne but far short of 5, so one of three leaves and two stay.
    TweenManager::Update(0.3f, 0.3f);
    EXPECT_FALSE(adjustor.Contains(shortOne));
    EXPECT_EQ(adjustor.Count(), 2u);
    // Killed through its own handle, and the count must drop without another update.
    other.Kill();
    EXPECT_EQ(adjustor.Count(), 1u);
    EXPECT_TRUE(adjustor.Contains(third));
}

TEST_F(TweenAdjustorTest, AddingTwiceOrAddingADeadTweenChangesNothing) {
    TweenAdjustor adjustor;
    Tween a = Run(1.0f);
    Tween dead = Run(1.0f);
    dead.Kill();
    adjustor + a + a + dead;
    EXPECT_EQ(adjustor.Count(), 1u);
}

TEST_F(TweenAdjustorTest, AGroupGoneBeforeItsTweensLeavesThemRunning) {
    auto adjustor = std::make_unique<TweenAdjustor>();
    Tween a = Run(0.2f);
    *adjustor + a;
    // The group ends first: that must not kill the tween, and the tween's own end must not reach
    // into the freed group.
    adjustor.reset();
    TweenManager::Update(0.0f, 0.0f);
    TweenManager::Update(0.3f, 0.3f);  // completes and dies with no group to tell
    EXPECT_FLOAT_EQ(_value, 1.0f);
    EXPECT_FALSE(a.IsActive());
}

}  // namespace
