/*
 * Checks how a draw between 0 and 1 becomes a coin amount, how often each amount comes up over
 * many draws, and how a rewarded claim scales it. The chances and the multiplier are read from
 * PlayerPrefs on each call, so every test first builds an EngineWithRecord, whose new in-memory
 * store leaves the defaults in force. A test then writes the keys it wants to vary and calls the
 * popup's static methods directly, without making a popup.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "platform/engine/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "rewards/daily/DailyGiftPopupBehaviour.h"
#include "rewards/support/LevelScene.h"

namespace {

using Game::Behaviours::DailyGiftPopupBehaviour;
using Platform::PlayerPrefs;

TEST(DailyGiftReward, TheFirstTierWhoseChanceIsAboveTheDrawPays) {
    TestSupport::EngineWithRecord run;
    struct Case {
        float r;
        int coins;
    };
    // A draw must be strictly below a tier's chance: 0.1 is not below 0.1, so it falls through to
    // the second tier and pays 25.
    const Case cases[] = {{0.0f, 35}, {0.05f, 35}, {0.1f, 25}, {0.39f, 25}, {0.4f, 15}, {0.99f, 15}};
    for (const Case& c : cases) EXPECT_EQ(DailyGiftPopupBehaviour::RewardFor(c.r, 0), c.coins) << c.r;

    // Chances that stop short of 1 leave a draw above them with the amount shown before.
    PlayerPrefs::SetFloat("DailyGiftChanceThree", 0.9f);
    EXPECT_EQ(DailyGiftPopupBehaviour::RewardFor(0.95f, 7), 7);
    EXPECT_EQ(DailyGiftPopupBehaviour::RewardFor(0.85f, 7), 15);
}

TEST(DailyGiftReward, OverManyDrawsTheAmountsFollowTheConfiguredChances) {
    TestSupport::EngineWithRecord run;
    struct Setting {
        float one, two, three;
        std::map<int, double> shares;  // coins -> expected share
    };
    // The chances are cumulative, so a share is the gap between neighbours: 0.4 - 0.1 = 0.3 for 25
    // coins.
    const Setting settings[] = {
        {0.1f, 0.4f, 1.0f, {{35, 0.1}, {25, 0.3}, {15, 0.6}}},  // the defaults
        {0.25f, 0.75f, 1.0f, {{35, 0.25}, {25, 0.5}, {15, 0.25}}},
    };
    constexpr int kDraws = 20000;
    for (const Setting& s : settings) {
        PlayerPrefs::SetFloat("DailyGiftChanceOne", s.one);
        PlayerPrefs::SetFloat("DailyGiftChanceTwo", s.two);
        PlayerPrefs::SetFloat("DailyGiftChanceThree", s.three);
        // The fixed seed repeats the same draws on every run, so the tolerance below cannot fail
        // by luck.
        Platform::Random::InitState(20261225u);
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            const float r = DailyGiftPopupBehaviour::DrawChance();
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
            ++counts[DailyGiftPopupBehaviour::RewardFor(r, 0)];
        }
        EXPECT_EQ(counts.count(0), 0u) << "every draw lands in a tier";
        for (const auto& [coins, share] : s.shares)
            EXPECT_NEAR(static_cast<double>(counts[coins]) / kDraws, share, 0.015) << s.one << " " << coins;
    }
}

TEST(DailyGiftReward, TheRewardedClaimMultipliesByTheConfiguredFactor) {
    TestSupport::EngineWithRecord run;
    EXPECT_EQ(DailyGiftPopupBehaviour::Multiplied(25), 50);
    PlayerPrefs::SetInt("DailyGiftRewardedMultiplier", 3);
    EXPECT_EQ(DailyGiftPopupBehaviour::Multiplied(25), 75);
    // 35 times 2^30 does not fit a 32-bit int, so the result must stop at the maximum instead of
    // wrapping.
    PlayerPrefs::SetInt("DailyGiftRewardedMultiplier", 1 << 30);
    EXPECT_EQ(DailyGiftPopupBehaviour::Multiplied(35), std::numeric_limits<int>::max()) << "kept inside int";
}

}  // namespace
