/*
 * Drives the shop of the real main scene by taps, a key press and simulated time, then checks the
 * player's data and which objects are shown. The fixture loads the scene in its constructor, so
 * each test starts from the same balance, and finds objects by their scene names. A tap starts a
 * change and rig.Advance gives its animation time to finish. The daily coin test also moves the
 * clock and raises the video's event by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/assembly/MainSceneRig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputEvent.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyClock.h"
#include "rewards/daily/DailyCoinShopElementBehaviour.h"
#include "rewards/daily/RewardedClaimSource.h"
#include "shop/ShopPanel.h"

namespace {

using Game::Behaviours::ShopPanel;
using Platform::GameObject;

// The shop of the real main scene on a fresh install (250 coins, 3 of each booster).
class ShopAssemblyTest : public testing::Test {
protected:
    ShopAssemblyTest() { rig.Load(); }

    bool Shown(const char* name) const { return rig.IsOpen(name); }
    // A missing object or text gives a marker string, so a renamed object fails the comparison
    // with a readable value instead of a null access.
    std::string Text(const char* name) const {
        const GameObject* object = GameObject::Find(name);
        const auto* text = object ? object->GetComponentInChildren<Platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    void OpenFromTheLevel() {
        rig.Tap("ShopButton");
        rig.Advance(0.4);
    }

    // Must stay above the rig: members are built in this order, so the time is already set when
    // the constructor body loads the scene, and the clock outlives the rig.
    TestSupport::DailyClock clock{TestSupport::DailyClock::At(9)};
    AssemblyTest::MainSceneRig rig;
};

TEST_F(ShopAssemblyTest, With250CoinsTheLargerHintPackLeavesNoCoinsThreeMoreHintsAndThenOnlyTheCoinsTab) {
    ASSERT_EQ(rig.Data().Coin(), 250);
    ASSERT_EQ(rig.Data().HintBooster(), 3);
    ASSERT_TRUE(Shown("ShopButton")) << "wired to the shop";
    OpenFromTheLevel();
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_TRUE(Shown("ShopCoinsTab"));
    EXPECT_FALSE(Shown("ShopBoostersTab"));
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the game waits while the player shops";

    rig.Tap("ShopTab1");
    EXPECT_TRUE(Shown("ShopBoostersTab"));
    EXPECT_EQ(Text("HintOfferTwo"), "250");
    // The price takes the whole balance, 250 - 250 = 0, and the pack raises the hints from 3 to 6.
    rig.Tap("HintOfferTwo");
    EXPECT_EQ(rig.Data().Coin(), 0);
    EXPECT_EQ(rig.Data().HintBooster(), 6);
    EXPECT_TRUE(Shown("HintFlight")) << "the booster flies to its counter";
    rig.Advance(1.0);
    EXPECT_FALSE(Shown("HintFlight"));
    EXPECT_EQ(Text("ShopCoinCounter"), "0") << "the coins counted down";
    EXPECT_EQ(Text("ShopHintCounter"), "6");

    // With no coins left the tap buys nothing and leads to the tab at index 0 instead.
    rig.Tap("HintOfferOne");
    EXPECT_EQ(rig.Data().Coin(), 0);
    EXPECT_EQ(rig.Data().HintBooster(), 6);
    EXPECT_TRUE(Shown("ShopCoinsTab"));
    EXPECT_FALSE(Shown("ShopBoostersTab"));
    EXPECT_EQ(ShopPanel::Instance()->CurrentIndex(), 0);
}

TEST_F(ShopAssemblyTest, EscapeShrinksTheShopAwayAndTheGameGoesOn) {
    OpenFromTheLevel();
    rig.Press(Platform::Key::Escape);
    rig.Advance(0.5);
    EXPECT_FALSE(Shown("ShopPanel"));
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    // Opening again shows that closing by Escape leaves the shop usable, and lets the close button
    // be tried too.
    OpenFromTheLevel();
    rig.Tap("ShopCloseButton");
    rig.Advance(0.5);
    EXPECT_FALSE(Shown("ShopPanel"));
}

TEST_F(ShopAssemblyTest, TheCoinsTabNamesOnlyWhatPaysCoins) {
    OpenFromTheLevel();
    const std::string line = Text("CoinSources");
    EXPECT_EQ(line.find("level"), std::string::npos) << "a passed level pays no coins: " << line;
    for (const char* source : {"streak", "daily gift"})
        EXPECT_NE(line.find(source), std::string::npos) << source << " pays coins: " << line;
}

TEST_F(ShopAssemblyTest, OtherScreensOpenTheClosedShopOnTheTabTheyNeed) {
    ShopPanel* shop = ShopPanel::Instance();
    ASSERT_EQ(shop, rig.Main().Shop.Panel.Get());
    shop->Show(1);
    rig.Advance(0.4);
    EXPECT_TRUE(Shown("ShopBoostersTab"));
    rig.Tap("SkipOfferOne");
    EXPECT_EQ(rig.Data().Coin(), 100);
    EXPECT_EQ(rig.Data().SkipBooster(), 4);
}

TEST_F(ShopAssemblyTest, TheDailyCoinsWaitForAVideoAndArePaidOncePerDay) {
    OpenFromTheLevel();
    const auto* button = GameObject::Find("DailyCoinShopButton")->GetComponent<Platform::Button>();
    EXPECT_FALSE(button->Interactable()) << "no rewarded video to offer";
    EXPECT_TRUE(Shown("DailyCoinUnavailable"));
    EXPECT_EQ(Text("EarnText"), "Watch a short video to earn 25 coins, once a day.");
    rig.Tap("ShopCloseButton");
    rig.Advance(0.5);

    ASSERT_FALSE(Shown("ShopPanel"));
    auto* shopElement = rig.Main().Shop.DailyCoins.Get();
    // The source is attached while the shop is closed; the button is checked only after the next
    // opening.
    auto* video = button->gameObject().AddComponent<Game::Behaviours::RewardedClaimSource>();
    shopElement->_rewardedButton = video;
    OpenFromTheLevel();
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(Shown("DailyCoinUnavailable"));

    video->Claimed.Raise();
    EXPECT_EQ(rig.Data().Coin(), 275);
    EXPECT_FALSE(Shown("DailyCoinShopButton"));
    EXPECT_TRUE(Shown("DailyCoinClaimed"));
    // A second claim on the same day must not pay: the balance stays at 250 + 25 = 275.
    video->Claimed.Raise();
    EXPECT_EQ(rig.Data().Coin(), 275);

    // The day changes while the shop is open, so one frame has to be enough to bring the button
    // back.
    clock.Set(TestSupport::DailyClock::At(8, 0, 1));
    rig.Frames(1);
    EXPECT_TRUE(Shown("DailyCoinShopButton")) << "back the next day, on screen";
    EXPECT_FALSE(Shown("DailyCoinClaimed"));
}

}  // namespace
