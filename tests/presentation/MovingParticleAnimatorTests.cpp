/*
 * Tests the coin flight of a reward: coins burst around the animator, wait out the scatter, then
 * fly to a target and vanish there. Animate reports through three callbacks: one for each arrival,
 * one after the first and one after the last. The coin objects are kept in Particles and reused by
 * later calls, which is why a second call has to settle the first. The fixture builds one animator
 * with a counter as its target, and each test advances the clock and reads the recorded callbacks
 * or coin positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "presentation/PresentationFixture.h"
#include "presentation/currency/MovingParticleAnimator.h"

namespace {

using Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator;
using Platform::GameObject;
using Platform::Vector2;

// The member initialisers run before the constructor body, so the coin and the counter already
// exist when the animator is set up.
class CoinFlightTest : public NumoraTest::PresentationTest {
protected:
    CoinFlightTest() {
        // A fixed seed gives the same scatter on each run, so a failure can be repeated.
        Platform::Random::InitState(7);
        coin->AddComponent<Platform::Image>();
        counter->transform().SetAnchoredPosition({300.0f, -800.0f});
        GameObject* reward = GameObject::Create("Reward");
        // The animator is configured on an inactive object, which is activated once all settings
        // are in place.
        reward->SetActive(false);
        animator = reward->AddComponent<MovingParticleAnimator>();
        animator->SetParticleTemplate(coin.get());
        // Ratio 0 gives the lower count, 5 coins, and ratio 1 the upper, 12.
        animator->SetParticleCountMinMax({5, 12});
        animator->SetScatteringRange({50.0f, 100.0f});
        animator->SetScatteringDuration(0.3f);
        animator->SetTarget(counter);
        reward->SetActive(true);
    }

    // Records the callbacks of one Animate call, in order.
    struct Calls {
        std::vector<std::string> log;
        int Count(const std::string& what) const {
            int n = 0;
            // The comparison adds 1 for a match and 0 otherwise.
            for (const auto& l : log) n += l == what;
            return n;
        }
    };
    // The callbacks hold a reference to calls, so it must outlive the flight. A null target means
    // that the animator keeps the one it has.
    void Animate(Calls& calls, int ratio = 1, GameObject* target = nullptr) {
        animator->Animate(
            target, ratio, [&calls] { calls.log.push_back("first"); },
            [&calls] { calls.log.push_back("last"); }, [&calls] { calls.log.push_back("each"); });
    }
    int ActiveCoins() const {
        int n = 0;
        // Counts the coins in flight: landed ones stay in the list but are inactive, and an empty
        // entry is skipped.
        for (const auto& c : animator->Particles()) n += c && c->ActiveSelf();
        return n;
    }

    // The template lives outside the scene and is owned by the fixture; the animator receives a
    // plain pointer to it.
    std::unique_ptr<GameObject> coin = GameObject::CreateDetached("Coin");
    GameObject* counter = GameObject::Create("CoinCounter");
    MovingParticleAnimator* animator = nullptr;
};

TEST_F(CoinFlightTest, TheRatioPicksHowManyCoinsFlyAndEveryArrivalIsReported) {
    struct Case {
        int ratio;
        int coins;
    };
    // The larger burst comes first, so the second one flies 5 of the 12 coins already made, and
    // the size check after the loop still finds 12.
    for (const Case c : {Case{1, 12}, Case{0, 5}}) {
        SCOPED_TRACE(c.ratio);
        Calls calls;
        Animate(calls, c.ratio);
        EXPECT_EQ(ActiveCoins(), c.coins);
        // Still within the scatter time of 0.3 s.
        Advance(0.25);
        EXPECT_TRUE(calls.log.empty());  // still scattering
        Advance(4.0);
        EXPECT_EQ(ActiveCoins(), 0);
        EXPECT_EQ(calls.Count("each"), c.coins);
        EXPECT_EQ(calls.Count("first"), 1);
        EXPECT_EQ(calls.Count("last"), 1);
        // Each arrival plus one first and one last: 12 + 2 = 14 entries, then 5 + 2 = 7.
        ASSERT_EQ(calls.log.size(), static_cast<size_t>(c.coins + 2));
        // The order is fixed: a coin reports its own arrival before the first and last callbacks
        // that it sets off.
        EXPECT_EQ(calls.log[0], "each");
        EXPECT_EQ(calls.log[1], "first");
        EXPECT_EQ(calls.log.back(), "last");
    }
    EXPECT_EQ(animator->Particles().size(), 12u);
}

TEST_F(CoinFlightTest, CoinsBurstAroundTheAnimatorAndLandOnTheTarget) {
    animator->Animate();
    // Exactly the scatter time, when the coins are at their burst positions and have yet to leave
    // for the target.
    Advance(0.3);
    const Vector2 origin = animator->transform().WorldPosition();
    for (const auto& c : animator->Particles()) {
        const float distance = (c->transform().WorldPosition() - origin).Length();
        // The range is 50 to 100 units, with one unit of slack on both sides.
        EXPECT_GE(distance, 49.0f);
        EXPECT_LE(distance, 101.0f);
    }
    Advance(4.0);
    // Landed coins are inactive but keep their last position, so it can still be read.
    for (const auto& c : animator->Particles()) {
        EXPECT_NEAR(c->transform().WorldPosition().x, counter->transform().WorldPosition().x, 0.5f);
        EXPECT_NEAR(c->transform().WorldPosition().y, counter->transform().WorldPosition().y, 0.5f);
    }
}

// Reduced motion shortens the flight to one frame, but not the reports: all 12 arrivals and both
// single callbacks still come.
TEST_F(CoinFlightTest, WithReducedMotionEveryCoinLandsOnTheNextFrame) {
    Platform::TweenManager::SetReducedMotion(true);
    Calls calls;
    Animate(calls);
    Frames(1);
    Platform::TweenManager::SetReducedMotion(false);
    EXPECT_EQ(ActiveCoins(), 0);
    EXPECT_EQ(calls.Count("each"), 12);
    EXPECT_EQ(calls.Count("first"), 1);
    EXPECT_EQ(calls.Count("last"), 1);
    for (const auto& c : animator->Particles()) {
        EXPECT_NEAR(c->transform().WorldPosition().x, counter->transform().WorldPosition().x, 0.5f);
        EXPECT_NEAR(c->transform().WorldPosition().y, counter->transform().WorldPosition().y, 0.5f);
    }
}

TEST_F(CoinFlightTest, ANewTargetStaysForLaterCalls) {
    GameObject* shop = GameObject::Create("ShopCounter");
    shop->transform().SetAnchoredPosition({-300.0f, 500.0f});
    Calls first;
    Animate(first, 1, shop);
    Advance(4.0);
    Calls second;
    // No target is passed here, so the coins go to the shop set by the first call and not back to
    // the fixture's counter.
    Animate(second);
    Advance(4.0);
    EXPECT_EQ(animator->Target(), shop);
    const Vector2 landed = animator->Particles()[0]->transform().WorldPosition();
    EXPECT_NEAR(landed.x, shop->transform().WorldPosition().x, 0.5f);
    EXPECT_NEAR(landed.y, shop->transform().WorldPosition().y, 0.5f);
}

// With the time scale at 0 the coins stay visible and report nothing, however long the wait; the
// flight goes on once time runs again.
TEST_F(CoinFlightTest, TheBurstWaitsInGameTime) {
    Calls calls;
    Animate(calls);
    Platform::Time::SetTimeScale(0.0f);
    Advance(3.0);
    EXPECT_EQ(ActiveCoins(), 12);
    EXPECT_TRUE(calls.log.empty());
    Platform::Time::SetTimeScale(1.0f);
    Advance(4.0);
    EXPECT_EQ(calls.Count("last"), 1);
}

TEST_F(CoinFlightTest, ASecondCallTakesTheCoinsOverWithoutLosingTheFirstCredit) {
    Calls first;
    Animate(first);
    // Past the 0.3 s scatter but before the first landing, the moment when a takeover could lose a
    // credit.
    Advance(0.4);  // flying, nothing arrived yet
    ASSERT_TRUE(first.log.empty());

    Calls second;
    Animate(second);
    // The first call's credit and close-out come at once; no more arrivals for it.
    EXPECT_EQ(first.log, (std::vector<std::string>{"first", "last"}));
    Advance(4.0);
    // The coins of the second call have landed by now, and none of them was reported to the first.
    EXPECT_EQ(first.log.size(), 2u);
    EXPECT_EQ(second.Count("each"), 12);
    EXPECT_EQ(second.Count("first"), 1);
    EXPECT_EQ(second.Count("last"), 1);
}

// A missing target is logged but must not hold back the callbacks, since code waiting for the last
// coin would otherwise wait forever.
TEST_F(CoinFlightTest, WithoutATargetTheCoinsStillCountAsArrived) {
    animator->SetTarget(nullptr);
    // Created before Animate so that the message is caught.
    Platform::LogCapture log;
    Calls calls;
    Animate(calls, 0);
    Advance(0.5);
    EXPECT_TRUE(log.Contains("has no target"));
    EXPECT_EQ(calls.Count("each"), 5);
    EXPECT_EQ(calls.Count("first"), 1);
    EXPECT_EQ(calls.Count("last"), 1);
    EXPECT_EQ(ActiveCoins(), 0);
}

}  // namespace
