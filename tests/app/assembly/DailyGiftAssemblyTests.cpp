/*
 * Plays the daily gift on the assembled main scene with taps, keys and advanced time. Picking a
 * box draws the amount and marks the day as claimed; a claim button then sends coins flying, and
 * the balance changes when the first one lands. The calendar and the frame time are moved
 * separately: DailyClock sets the day, the rig runs the frames. Tests that open the gift
 * repeatedly on one rig therefore have to move the day on before each new gift.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assembly/MainSceneRig.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputEvent.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyClock.h"
#include "rewards/daily/DailyElementBehaviour.h"
#include "rewards/daily/DailyGiftPopupBehaviour.h"
#include "rewards/daily/RewardedClaimSource.h"

namespace {

using Game::Behaviours::DailyClaim;
using Platform::GameObject;
using TestSupport::DailyClock;

// The daily gift of the real main scene, opened as the menu's button would.
class DailyGiftAssemblyTest : public testing::Test {
protected:
    DailyGiftAssemblyTest() {
        // The draw and the coins' scatter and speeds, the same every run.
        Platform::Random::InitState(1225u);
        rig.Load();
        // A known balance to count from: a reward of 25 must end at 275.
        rig.Data().SetCoin(250);
    }

    // The view is const but what it points at is not, so tests can still wire a video source into
    // the popup through it.
    const App::DailyGiftPopupView& Gift() const { return rig.Main().DailyGift; }
    // Activates the popup directly, without going through the menu, and lets 0.4 seconds pass
    // before the first tap.
    void Open() {
        Gift().Root->SetActive(true);
        rig.Advance(0.4);
    }
    // Picks the middle box and waits for the amount and the claim buttons.
    int PickAndOpen() {
        rig.Tap("GiftOption1");
        rig.Advance(3.0);
        // The amount is drawn at random, so tests read it here and compare against it instead of a
        // fixed number.
        return Gift().Popup->CoinReward();
    }
    bool Shown(const char* name) const { return rig.IsOpen(name); }
    std::string Text(const char* name) const {
        const GameObject* object = GameObject::Find(name);
        const auto* text = object ? object->GetComponentInChildren<Platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    int FlyingCoins() const {
        int flying = 0;
        // The particle list also holds coins that are not flying; the active flag tells them
        // apart.
        for (const auto& coin : Gift().CoinFlight->Particles()) flying += coin->ActiveSelf() ? 1 : 0;
        return flying;
    }
    // Frames until the balance moves; the coins still in the air at that moment.
    int CoinsInTheAirWhenPaid(int before) {
        // Steps one frame at a time, because a longer step could let several coins land before the
        // count. The limit of 600 frames ends the wait if no payment comes, and the caller's check
        // of the balance then fails.
        for (int frame = 0; frame < 600 && rig.Data().Coin() == before; ++frame) {
            EXPECT_TRUE(Gift().Popup->IsPaymentPending());
            rig.Frames(1);
        }
        return FlyingCoins();
    }

    // Declared before the rig, so the fixed day is in place when the rig is built and stays until
    // after it is destroyed.
    DailyClock clock{DailyClock::At(9)};
    AssemblyTest::MainSceneRig rig;
};

TEST_F(DailyGiftAssemblyTest, AFreshInstallOpensOneBoxAndAPlainClaimPaysAsTheFirstCoinLands) {
    Open();
    for (const char* name : {"GiftOption0", "GiftOption1", "GiftOption2", "DailyGiftCloseButton"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("DailyGiftClaimButton"));
    EXPECT_TRUE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey));

    const int reward = PickAndOpen();
    EXPECT_TRUE(reward == 35 || reward == 25 || reward == 15) << reward;
    // The day is used up before any claim button is tapped, so leaving the popup now cannot lead
    // to a second draw.
    EXPECT_FALSE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey)) << "taken once the amount shows";
    EXPECT_EQ(Text("Amount"), "+" + std::to_string(reward));
    EXPECT_TRUE(Shown("GiftOption1"));
    EXPECT_FALSE(Shown("GiftOption0"));
    EXPECT_FALSE(Shown("GiftOption2"));
    EXPECT_FALSE(Shown("DailyGiftCloseButton"));
    EXPECT_TRUE(Shown("DailyGiftClaimButton"));
    EXPECT_FALSE(Shown("DailyGiftRewardedButton")) << "no rewarded video to offer";
    EXPECT_EQ(rig.Data().Coin(), 250);

    rig.Tap("DailyGiftClaimButton");
    EXPECT_EQ(rig.Data().Coin(), 250) << "paid as the coins land, not at the tap";
    const int total = FlyingCoins();
    // With a single coin the first landing would also be the last, and the checks below could not
    // tell them apart.
    ASSERT_GT(total, 1);
    const int inTheAir = CoinsInTheAirWhenPaid(250);
    EXPECT_LT(inTheAir, total) << "paid as a coin lands";
    EXPECT_GT(inTheAir, 0) << "the first coin pays, not the last";
    EXPECT_EQ(rig.Data().Coin(), 250 + reward);
    // The remaining coins land in this time and must add nothing, since the first has paid the
    // whole reward.
    rig.Advance(3.0);
    EXPECT_EQ(rig.Data().Coin(), 250 + reward);
    EXPECT_FALSE(Shown("DailyGiftPopup")) << "it closes by itself";
}

// The coins fly to a balance the player sees: the menu's while the menu
// shows, the level screen's once it is gone.
TEST(DailyGiftCoinsLanding, TheCoinsLandOnTheCounterOnScreen) {
    struct Case {
        bool fromTheMenu;
        const char* counter;
    };
    for (const Case& c : {Case{true, "MainMenuCoinCounter"}, Case{false, "CoinCounter"}}) {
        SCOPED_TRACE(c.counter);
        // A new clock and rig for each case, so both start with an untaken gift and a balance of
        // 250.
        DailyClock clock{DailyClock::At(9)};
        AssemblyTest::MainSceneRig rig;
        rig.Load();
        if (c.fromTheMenu) {
            rig.Main().MainMenu.Root->SetActive(true);
            rig.Advance(0.5);
        }
        const App::DailyGiftPopupView& gift = rig.Main().DailyGift;
        gift.Root->SetActive(true);
        rig.Advance(0.4);
        rig.Tap("GiftOption1");
        rig.Advance(3.0);
        const int reward = gift.Popup->CoinReward();
        rig.Tap("DailyGiftClaimButton");
        // Asked for after the claim tap, when the flight has its target.
        const GameObject* target = gift.CoinFlight->Target();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->Name(), c.counter);
        rig.Advance(3.0);
        EXPECT_FALSE(rig.ui.IsCovered(*target)) << "in view once the gift has gone";
        EXPECT_EQ(target->GetComponentInChildren<Platform::Text>()->GetText(), std::to_string(250 + reward));
    }
}

TEST_F(DailyGiftAssemblyTest, TheGiftIsTakenForTheRestOfTheUtcDayAndOpenAgainTheNextDay) {
    // The same state object is watched through the whole test, so it has to follow the claim and
    // the change of day without being reopened.
    Game::Behaviours::DailyElementBehaviour* state = Gift().GiftState.Get();
    EXPECT_TRUE(state->IsOffered());
    Open();
    PickAndOpen();
    EXPECT_FALSE(state->IsOffered()) << "the state follows the claim";
    rig.Tap("DailyGiftClaimButton");
    rig.Advance(3.0);

    clock.Set(DailyClock::At(23, 59));
    Open();
    EXPECT_TRUE(Shown("GiftTaken"));
    EXPECT_FALSE(Shown("GiftOption1"));
    rig.Tap("DailyGiftCloseButton");
    rig.Advance(0.5);
    EXPECT_FALSE(Shown("DailyGiftPopup"));

    // Two minutes after the last visit and about fifteen hours after the claim at nine: the
    // calendar day frees the gift, not a wait of 24 hours.
    clock.Set(DailyClock::At(0, 1, 1));
    // The state needs a frame to notice the new day.
    rig.Frames(1);
    EXPECT_TRUE(state->IsOffered()) << "and the turn of the day";
    Open();
    EXPECT_FALSE(Shown("GiftTaken"));
    EXPECT_TRUE(Shown("GiftOption0"));
    EXPECT_EQ(Text("DailyGiftMessage"), "Pick a box!");
    PickAndOpen();
    rig.Tap("DailyGiftClaimButton");
    rig.Advance(4.0);
    EXPECT_FALSE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey));
}

TEST_F(DailyGiftAssemblyTest, AWatchedVideoPaysTheAmountTimesTheMultiplierInstead) {
    for (const int multiplier : {2, 3}) {
        SCOPED_TRACE(multiplier);
        Platform::PlayerPrefs::SetInt("DailyGiftRewardedMultiplier", multiplier);
        // Both passes share one rig, and a day gives only one gift, so each pass moves to a new
        // day.
        clock.Add(std::chrono::days{1});
        // The scene offers no video by itself, so a source is added and handed to the popup before
        // it opens.
        auto* video = Gift().RewardedButton->AddComponent<Game::Behaviours::RewardedClaimSource>();
        Gift().Popup->_rewardedButton = video;
        // Read again in each pass, because the first pass's reward stays in the balance.
        const int before = rig.Data().Coin();
        Open();
        const int reward = PickAndOpen();
        ASSERT_TRUE(Shown("DailyGiftRewardedButton"));
        EXPECT_EQ(Text("DailyGiftRewardedButton"), "Claim +" + std::to_string(reward * multiplier));

        // Stands for a video watched to the end. A reward of 15 with a multiplier of 3 pays 45 in
        // place of the 15, not on top of it.
        video->Claimed.Raise();
        rig.Advance(3.0);
        EXPECT_EQ(rig.Data().Coin(), before + reward * multiplier);
        video->Claimed.Raise();
        rig.Advance(3.0);
        EXPECT_EQ(rig.Data().Coin(), before + reward * multiplier) << "one claim per gift";
        // Removed at once, so the next pass works with one new source.
        Platform::DestroyImmediate(video);
    }
}

TEST_F(DailyGiftAssemblyTest, OfflineNoVideoIsOfferedAndThePlainClaimStays) {
    // A video source is present, so being offline is the one reason left for the button to stay
    // hidden.
    Gift().Popup->_rewardedButton =
        Gift().RewardedButton->AddComponent<Game::Behaviours::RewardedClaimSource>();
    // The connectivity monitor is set for the whole process. The destructor resets it however the
    // test body ends, before the rig is torn down.
    struct Offline {
        Offline() {
            Platform::ConnectivityMonitor::SetCurrent(
                Platform::ConnectivityMonitor::Fixed(Platform::NetworkReachability::NotReachable));
        }
        ~Offline() { Platform::ConnectivityMonitor::SetCurrent(nullptr); }
    } offline;
    Open();
    PickAndOpen();
    EXPECT_FALSE(Shown("DailyGiftRewardedButton"));
    EXPECT_TRUE(Shown("DailyGiftClaimButton"));
}

TEST_F(DailyGiftAssemblyTest, EscapeClosesBeforeThePickAndTakesThePlainAmountAfterTheOpening) {
    Open();
    rig.Press(Platform::Key::Escape);
    rig.Advance(0.5);
    EXPECT_FALSE(Shown("DailyGiftPopup"));
    EXPECT_TRUE(DailyClaim::IsClaimable(DailyClaim::kGiftClaimDayKey)) << "nothing was taken";

    // Possible on the same day because the first Escape left the gift unclaimed.
    Open();
    rig.Tap("GiftOption2");
    rig.Advance(0.5);
    rig.Press(Platform::Key::Escape);
    EXPECT_TRUE(Shown("DailyGiftPopup")) << "nothing to go back to while the box opens";
    // Together with the half second above this makes the three seconds that PickAndOpen allows for
    // the opening.
    rig.Advance(2.5);
    const int reward = Gift().Popup->CoinReward();
    // Now that the amount shows, Escape does what the plain claim button does: the coins fly, pay
    // and the popup closes.
    rig.Press(Platform::Key::Escape);
    rig.Advance(4.0);
    EXPECT_EQ(rig.Data().Coin(), 250 + reward);
    EXPECT_FALSE(Shown("DailyGiftPopup"));
}

TEST_F(DailyGiftAssemblyTest, TappingTheBoxAgainWhileItOpensStillOpensIt) {
    // A second tap used to stop every animation of the box, the opening one
    // with the others, and left the popup with no claim and no way out.
    for (const double again : {0.1, 0.6, 1.2, 1.8}) {
        SCOPED_TRACE(again);
        clock.Add(std::chrono::days{1});
        Open();
        rig.Tap("GiftOption1");
        rig.Advance(again);
        // The box may be out of view at that moment, and then there is nothing to tap.
        if (Shown("GiftOption1")) rig.Tap("GiftOption1");
        rig.Advance(3.0);
        ASSERT_TRUE(Shown("DailyGiftClaimButton"));
        rig.Tap("DailyGiftClaimButton");
        rig.Advance(4.0);
        EXPECT_FALSE(Shown("DailyGiftPopup"));
    }
}

// Coins still flying are paid when the game pauses or quits, and kept in the store.
TEST(DailyGiftCoinsInTheAir, ArePaidAndStoredWhenTheGamePausesOrQuits) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        DailyClock clock(DailyClock::At(9));
        Platform::Random::InitState(1225u);
        AssemblyTest::MainSceneRig rig;
        rig.Load();
        const App::DailyGiftPopupView& gift = rig.Main().DailyGift;
        gift.Root->SetActive(true);
        rig.Advance(0.4);
        rig.Tap("GiftOption0");
        rig.Advance(3.0);
        // Read after the pick, which has not changed the balance yet.
        const int before = rig.Data().Coin();
        const int reward = gift.Popup->CoinReward();
        rig.Tap("DailyGiftClaimButton");
        rig.Advance(0.2);
        // The test means something only while the payment is outstanding, so it stops here if 0.2
        // seconds were enough for a coin to land.
        ASSERT_TRUE(gift.Popup->IsPaymentPending());

        if (quit)
            rig.harness.engine.NotifyQuit();
        else
            rig.harness.engine.NotifyPause(true);
        EXPECT_EQ(rig.Data().Coin(), before + reward);
        // The default of -1 makes a balance that was never stored differ from any real one.
        EXPECT_EQ(rig.Store().GetInt("Coin", -1), before + reward);
        // A paused game is resumed so the coins can finish their flight; after a quit there is
        // nothing to resume.
        if (!quit) rig.harness.engine.NotifyPause(false);
        rig.Advance(3.0);
        EXPECT_EQ(rig.Data().Coin(), before + reward) << "the landing pays nothing more";
    }
}

}  // namespace
