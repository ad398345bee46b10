/*
 * Checks how the daily coins are offered, claimed and paid. A watched video raises Claimed; the
 * claim button then closes the day and either adds the 25 coins itself or leaves that to its
 * listeners. The menu offer brings up a popup with that button when some panel closes, if the
 * gift, the delay, the connection and other popups allow it. CoinFlightCredit holds an amount back
 * until the first flying coin lands or it is settled. Engine time and the daily clock are
 * separate: Advance moves the delays, and the day changes only through DailyClock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/device/ConnectivityMonitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "rewards/daily/ClaimDailyCoinButton.h"
#include "rewards/daily/CoinFlightCredit.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyClock.h"
#include "rewards/daily/DailyElement_CoinMenuPopup.h"
#include "rewards/daily/RewardedClaimSource.h"
#include "rewards/support/LevelScene.h"
#include "screens/PanelBehaviour.h"

namespace {

using namespace Game::Behaviours;
using Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator;
using Platform::GameObject;
using TestSupport::DailyClock;

// A rewarded video the test "watches" by raising Claimed.
RewardedClaimSource* Video(GameObject& on) {
    return on.AddComponent<RewardedClaimSource>();
}

TEST(ClaimDailyCoinButton, AWatchedVideoPaysTheDailyCoinsOncePerDay) {
    TestSupport::EngineWithRecord run;
    DailyClock clock(DailyClock::At(10));
    run.Data().SetCoin(100);
    GameObject* object = GameObject::Create("DailyCoinShopButton");
    object->SetActive(false);
    auto* claim = object->AddComponent<ClaimDailyCoinButton>();
    RewardedClaimSource* video = Video(*object);
    claim->_rewardedButton = video;
    int claimed = 0;
    // Declared after the counter it adds to, so it disconnects before that counter is gone.
    Platform::ScopedConnection counted = claim->Claimed.Subscribe([&claimed] { ++claimed; });
    // The video is assigned before this, as the button starts listening to it when it becomes
    // active.
    object->SetActive(true);

    video->Claimed.Raise();
    EXPECT_EQ(run.Data().Coin(), 125);
    EXPECT_FALSE(DailyClaim::IsClaimable(DailyClaim::kCoinClaimDayKey));
    // The day is already closed, so neither the balance nor the count of Claimed may move.
    video->Claimed.Raise();
    EXPECT_EQ(run.Data().Coin(), 125) << "not twice the same day";
    EXPECT_EQ(claimed, 1);

    // 08:00 on the 26th, 22 hours after the first claim but on a new day, which is enough.
    clock.Set(DailyClock::At(8, 0, 1));
    // Changed while the button is active, and it still counts for the next claim. Claimed goes out
    // as before, so a listener can pay.
    claim->_updateCoinsDirectly = false;
    video->Claimed.Raise();
    EXPECT_EQ(run.Data().Coin(), 125) << "whoever listens pays";
    EXPECT_EQ(claimed, 2);

    object->SetActive(false);
    // A new day, so the claim itself would be open and only the inactive button can stop it.
    clock.Set(DailyClock::At(8, 0, 2));
    video->Claimed.Raise();
    EXPECT_EQ(claimed, 2) << "an inactive button listens to nothing";
}

// The menu's daily coin offer: a host that is active with the menu, the
// popup it offers (with its claim button and video), and the gift taken today.
class CoinMenuPopupTest : public testing::Test {
protected:
    CoinMenuPopupTest() {
        popup = GameObject::Create("DailyCoinPopup");
        popup->SetActive(false);
        GameObject* button = GameObject::Create("DailyCoinClaimButton", popup);
        claim = button->AddComponent<ClaimDailyCoinButton>();
        // The offer pays in this setup; if the button paid as well, the coins would be added
        // twice.
        claim->_updateCoinsDirectly = false;
        video = Video(*button);
        claim->_rewardedButton = video;
        host = GameObject::Create("DailyCoinOffer");
        host->SetActive(false);
        offer = host->AddComponent<DailyElement_CoinMenuPopup>();
        offer->_target = popup;
        offer->_popup = popup;
        offer->_claimButton = claim;
        offer->_closeDelay = 1.0f;
        // Taken beforehand because the coin offer waits for the gift; a test that needs the gift
        // open sets the day back.
        DailyClaim::Claim(DailyClaim::kGiftClaimDayKey);
        run.Data().SetCoin(10);
    }
    // Time passes on the menu, then some panel closes over it.
    void After(double seconds) {
        // Time goes first, because the offer is weighed at the moment a panel closes. The event is
        // static and carries just a name, so no such panel has to exist.
        run.Advance(seconds);
        PanelBehaviour::Closed.Raise("SettingsPanel");
    }

    TestSupport::EngineWithRecord run;
    DailyClock clock{DailyClock::At(15)};
    GameObject* popup = nullptr;
    GameObject* host = nullptr;
    ClaimDailyCoinButton* claim = nullptr;
    RewardedClaimSource* video = nullptr;
    DailyElement_CoinMenuPopup* offer = nullptr;
};

TEST(ClaimDailyCoinButton, TheDailyCoinsStopAtTheTopOfTheBalance) {
    TestSupport::EngineWithRecord run;
    DailyClock clock(DailyClock::At(10));
    // 25 more would pass the int limit of 2147483647 by 18, so the sum has to stop there.
    run.Data().SetCoin(2147483640);
    GameObject* object = GameObject::Create("DailyCoinShopButton");
    auto* claim = object->AddComponent<ClaimDailyCoinButton>();
    claim->ClaimCoins();
    EXPECT_EQ(run.Data().Coin(), 2147483647);
}

TEST_F(CoinMenuPopupTest, IsOfferedOnlyAfterTheGiftAndNotWithinItsDelayOfTheLastOffer) {
    // Activation already asks for the offer once, and the 30 seconds have not passed.
    host->SetActive(true);
    EXPECT_FALSE(popup->ActiveSelf()) << "not in the first 30 seconds";
    After(31.0);
    EXPECT_TRUE(popup->ActiveSelf());
    After(1.0);
    EXPECT_TRUE(popup->ActiveSelf()) << "an offer on screen stays";

    popup->SetActive(false);
    // This is 11 seconds after the popup came up; the next step makes it 32, past the 30-second
    // delay.
    After(10.0);
    EXPECT_FALSE(popup->ActiveSelf()) << "within 30 seconds of the last offer";
    After(21.0);
    EXPECT_TRUE(popup->ActiveSelf());
}

TEST_F(CoinMenuPopupTest, IsNotOfferedBeforeTheGiftIsTakenOrWithoutAVideoToShow) {
    host->SetActive(true);
    // Undoes the fixture's claim by storing the day before, so the gift is open again.
    Essentials::Controllers::AppData::Stats()
        .Get<Essentials::Utilities::DateStat>("DailyGiftClaimDay")
        .SetText("12/24/2026 00:00:00");
    // 40 seconds is past the delay, which leaves the untaken gift as the reason for no offer.
    After(40.0);
    EXPECT_FALSE(popup->ActiveSelf()) << "the gift comes first";

    DailyClaim::Claim(DailyClaim::kGiftClaimDayKey);
    claim->_rewardedButton = nullptr;
    After(1.0);
    EXPECT_FALSE(popup->ActiveSelf()) << "nothing to earn the coins with";
}

// Offline or under another popup (the gift still open) it waits, and comes
// once the reason has gone.
TEST_F(CoinMenuPopupTest, WaitsForTheConnectionAndForOtherPopupsToClose) {
    GameObject* gift = GameObject::Create("DailyGiftPopup");
    gift->SetActive(false);
    // A real panel, so that making it active counts as another popup being open.
    gift->AddComponent<PanelBehaviour>("DailyGiftPopup");
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // Each case puts one obstacle in the way and then takes away just that one, so the popup's
    // arrival shows what it was waiting for.
    const Case cases[] = {
        {"offline",
         [] {
             Platform::ConnectivityMonitor::SetCurrent(
                 Platform::ConnectivityMonitor::Fixed(Platform::NetworkReachability::NotReachable));
         },
         [] { Platform::ConnectivityMonitor::SetCurrent(nullptr); }},
        {"the gift still open", [gift] { gift->SetActive(true); }, [gift] { gift->SetActive(false); }},
    };
    host->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.block();
        After(31.0);
        EXPECT_FALSE(popup->ActiveSelf());
        c.unblock();
        // A tenth of a second is enough: a refused offer must not start the 30-second delay over.
        After(0.1);
        EXPECT_TRUE(popup->ActiveSelf());
        popup->SetActive(false);
        run.Advance(31.0);  // past the delay between offers
    }
}

TEST_F(CoinMenuPopupTest, WithAdsSwitchedOffItAsksAtMostOnce) {
    Platform::PlayerPrefs::SetInt("showads", 0);
    host->SetActive(true);  // asks (too early) and so has asked
    // The delay has passed, but the one permitted request was used up on activation.
    After(40.0);
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(CoinMenuPopupTest, AClaimPaysTheDailyCoinsOnceAndClosesThePopup) {
    host->SetActive(true);
    After(31.0);
    ASSERT_TRUE(popup->ActiveSelf());
    // The fixture's 10 coins become 35; 60 would mean that both the button and the offer had paid.
    video->Claimed.Raise();
    EXPECT_EQ(run.Data().Coin(), 35) << "without coins to fly they are paid at once";
    EXPECT_FALSE(DailyClaim::IsClaimable(DailyClaim::kCoinClaimDayKey));
    // Just past the close delay of 1.0 second set in the fixture.
    run.Advance(1.1);
    EXPECT_FALSE(popup->ActiveSelf());
    After(40.0);
    EXPECT_FALSE(popup->ActiveSelf()) << "claimed for today";
    EXPECT_EQ(run.Data().Coin(), 35);
}

// Coins in the air, from a flight of three coins to a target.
class CoinFlightCreditTest : public testing::Test {
protected:
    CoinFlightCreditTest() {
        // A fixed seed gives the same flight on every run, so the checks on which coin pays do not
        // vary.
        Platform::Random::InitState(1225u);
        GameObject* target = GameObject::Create("CoinCounter");
        GameObject* from = GameObject::Create("Coins");
        from->transform().SetAnchoredPosition({0.0f, 900.0f});
        GameObject* coin = GameObject::Create("Coin", from);
        coin->SetActive(false);
        animator = from->AddComponent<MovingParticleAnimator>();
        animator->SetParticleTemplate(coin);
        // Equal bounds make it exactly three coins, so some are still in the air when the first
        // one lands.
        animator->SetParticleCountMinMax({3, 3});
        animator->SetTarget(target);
        run.Data().SetCoin(50);
    }
    // Counts the coins still flying, as the tests rely on a coin going inactive when it lands.
    int ActiveCoins() const {
        int active = 0;
        for (const auto& coin : animator->Particles()) active += coin->ActiveSelf() ? 1 : 0;
        return active;
    }

    TestSupport::EngineWithRecord run;
    MovingParticleAnimator* animator = nullptr;
    // Declared last, so it is destroyed while the animator and the record still exist.
    CoinFlightCredit credit;
};

TEST_F(CoinFlightCreditTest, TheFirstCoinToLandPays) {
    // The 20 is for the whole flight, not for each coin: 50 becomes 70.
    credit.Fly(animator, 20, {});
    EXPECT_TRUE(credit.IsPending());
    // Stays at -1 if no payment is seen, which fails the check for at least one landed coin.
    int landedBeforePaying = -1;
    // The frame cap ends the test if no coin ever lands.
    for (int frame = 0; frame < 600 && credit.IsPending(); ++frame) {
        // Taken before the frame, so the drop across it tells how many coins landed in the frame
        // that paid.
        const int flying = ActiveCoins();
        run.Frames(1);
        if (!credit.IsPending())
            landedBeforePaying = flying - ActiveCoins();
        else
            EXPECT_EQ(run.Data().Coin(), 50);
    }
    EXPECT_EQ(run.Data().Coin(), 70);
    EXPECT_GE(landedBeforePaying, 1);
    EXPECT_GT(ActiveCoins(), 0) << "paid with the first coin, not the last";
    // Long enough for the other coins to land, which must add nothing.
    run.Advance(3.0);
    EXPECT_EQ(run.Data().Coin(), 70);
}

TEST_F(CoinFlightCreditTest, SettlingPaysWhatIsInTheAirOnceAndANewFlightSettlesTheLast) {
    credit.Fly(animator, 20, {});
    // Two frames in, the flight is under way but has not paid, so Settle has the full 20 to hand
    // over.
    run.Frames(2);
    credit.Settle();
    EXPECT_EQ(run.Data().Coin(), 70);
    run.Advance(3.0);
    EXPECT_EQ(run.Data().Coin(), 70) << "the landing pays nothing more";

    credit.Fly(animator, 5, {});
    // Starting this flight pays the waiting 5 at once, 70 to 75. Its own 7 comes with its first
    // landing, which makes 82.
    credit.Fly(animator, 7, {});
    EXPECT_EQ(run.Data().Coin(), 75);
    run.Advance(3.0);
    EXPECT_EQ(run.Data().Coin(), 82);
}

}  // namespace
