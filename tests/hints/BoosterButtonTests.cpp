/*
 * Presses a booster button against an in-memory player record and checks what a press spends, what
 * the button shows and when it answers. The fixture builds the button switched off; most tests
 * then set the record, call Start to switch it on, and press. Effects are read straight after the
 * call that causes them, with no frame run in between. The player record is a shared instance, so
 * the fixture resets it both before and after each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "config/Config.h"
#include "hints/BoosterButtonBehaviour.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"

namespace {

using Essentials::Controllers::AppData;
using Game::Behaviours::BoosterButtonBehaviour;
using Platform::GameObject;

// A booster whose use is only counted.
class CountedBooster : public BoosterButtonBehaviour {
public:
    int uses = 0;

protected:
    // Raises Consumed within the same call, so the tests can check the count, the coins and the
    // popup as soon as Press returns.
    void UseBooster() override {
        ++uses;
        Consumed.Raise();
    }
};

// A Skip-like button with its two looks, count, price tag and popup, built
// inactive and switched on.
class BoosterButtonTest : public testing::Test {
protected:
    BoosterButtonTest() {
        AppData::ResetForTests();
        GameObject* root = GameObject::Create("Booster");
        // The root stays off until Start, so every field set below is in place before the booster
        // first becomes active.
        root->SetActive(false);
        root->AddComponent<Platform::Image>();
        button = root->AddComponent<Platform::Button>();
        held = GameObject::Create("Held", root);
        buy = GameObject::Create("Buy", root);
        tag = GameObject::Create("PriceTag", root);
        popup = GameObject::Create("Popup");
        popup->SetActive(false);
        booster = root->AddComponent<CountedBooster>();
        booster->_button = button;
        booster->_countText = GameObject::Create("Count", held)->AddComponent<Platform::Text>();
        booster->_purchaseCostText = GameObject::Create("Price", tag)->AddComponent<Platform::Text>();
        booster->_purchaseCostsContainer = tag;
        booster->_notEnoughCoinsPopup = popup;
        booster->_enabledIcon = held;
        booster->_disabledIcon = buy;
        // The same count that SetSkipBooster writes in the tests; the two must stay in step or the
        // cases would set a number the button does not read.
        booster->_boosterStatKey = "SkipBooster";
        booster->_boosterOfferOneCostConfigKey = Game::Models::ConfigKeys::SkipOfferOneCost;
    }
    // Runs before the members go, so the record is reset while the preferences and the engine
    // harness still exist.
    ~BoosterButtonTest() override { AppData::ResetForTests(); }

    void Start() { booster->gameObject().SetActive(true); }
    AppData& Data() { return AppData::Instance(); }
    std::string Price() const { return booster->_purchaseCostText->GetText(); }

    // Declared first: members are built in this order and destroyed in reverse, so the preferences
    // are there before the harness and outlast it.
    Platform::ScopedPlayerPrefs prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
    Platform::EngineHarness harness;
    Platform::Button* button = nullptr;
    GameObject* held = nullptr;
    GameObject* buy = nullptr;
    GameObject* tag = nullptr;
    GameObject* popup = nullptr;
    CountedBooster* booster = nullptr;
};

TEST_F(BoosterButtonTest, SpendsAHeldBoosterElseBuysOneUseWithCoinsElseSaysTheCoinsDoNotReach) {
    struct Case {
        int count, coins;
        int countAfter, coinsAfter;
        bool used;
    };
    // No price is stored, so a use costs 150. With none held, 200 coins leave 50 and 150 leave 0,
    // while 100 opens the popup and takes nothing. A count of -1 is treated as none held, and
    // buying leaves it at -1 because the bought use is spent at once.
    for (const Case& c :
         {Case{2, 100, 1, 100, true}, Case{0, 200, 0, 50, true}, Case{0, 150, 0, 0, true},
          Case{0, 100, 0, 100, false}, Case{-1, 149, -1, 149, false}, Case{-1, 300, -1, 150, true}}) {
        SCOPED_TRACE(std::to_string(c.count) + " held, " + std::to_string(c.coins) + " coins");
        Data().SetSkipBooster(c.count);
        Data().SetCoin(c.coins);
        // One fixture serves every case, so the popup and the use counter are cleared here;
        // otherwise an earlier refusal or use would count for the next case.
        popup->SetActive(false);
        booster->uses = 0;
        Start();
        button->Press();
        EXPECT_EQ(Data().SkipBooster(), c.countAfter);
        EXPECT_EQ(Data().Coin(), c.coinsAfter);
        EXPECT_EQ(booster->uses, c.used ? 1 : 0);
        EXPECT_EQ(popup->ActiveSelf(), !c.used);
    }
}

// Whatever price is stored, a use never raises the coins nor takes more than there are.
TEST_F(BoosterButtonTest, AHostilePriceNeverRaisesNorOverdrawsTheCoins) {
    // Plainly subtracting -150 from 250 would give 400 coins, INT_MIN cannot be negated in an int,
    // and INT_MAX is far more than the player has.
    for (const int price : {INT_MIN, -150, INT_MAX}) {
        SCOPED_TRACE(price);
        Platform::PlayerPrefs::SetInt(Game::Models::ConfigKeys::SkipOfferOneCost, price);
        Data().SetSkipBooster(0);
        Data().SetCoin(250);
        // Off and on again, so the button becomes active with the price just stored.
        booster->gameObject().SetActive(false);
        Start();
        button->Press();
        // Only the bounds are checked; whether such a price grants a use is left open.
        EXPECT_GE(Data().Coin(), 0);
        EXPECT_LE(Data().Coin(), 250);
        EXPECT_EQ(Data().SkipBooster(), 0);
    }
}

TEST_F(BoosterButtonTest, ShowsTheCountWhileBoostersAreHeldAndThePriceWhenNone) {
    Data().SetSkipBooster(3);
    Start();
    EXPECT_EQ(booster->_countText->GetText(), "3");
    EXPECT_TRUE(held->ActiveSelf());
    EXPECT_FALSE(buy->ActiveSelf());
    EXPECT_FALSE(tag->ActiveSelf());

    Data().SetSkipBooster(0);  // the player record announces it
    EXPECT_FALSE(held->ActiveSelf());
    EXPECT_TRUE(buy->ActiveSelf());
    EXPECT_TRUE(tag->ActiveSelf());
    EXPECT_EQ(Price(), "150");
    EXPECT_EQ(booster->CoinCost(), 150);

    Data().SetSkipBooster(1);
    EXPECT_TRUE(held->ActiveSelf());
    EXPECT_FALSE(tag->ActiveSelf());
}

TEST_F(BoosterButtonTest, APriceComesFromTheCatalogueOrCosts150) {
    Data().SetSkipBooster(0);
    struct Case {
        const char* key;
        int stored;  // -1: none
        const char* price;
    };
    // The hint price is 100 without a stored value, which tells the catalogue apart from the
    // general fallback of 150 that an unknown key gets. A stored value wins in both cases, 120
    // over 100 and 70 over 150.
    for (const Case& c : {Case{Game::Models::ConfigKeys::HintOfferOneCost, -1, "100"},
                          Case{Game::Models::ConfigKeys::HintOfferOneCost, 120, "120"},
                          Case{Game::Models::ConfigKeys::SkipOfferOneCost, -1, "150"},
                          Case{"NoSuchPrice", -1, "150"}, Case{"NoSuchPrice", 70, "70"}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        Platform::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) Platform::PlayerPrefs::SetInt(c.key, c.stored);
        booster->_boosterOfferOneCostConfigKey = c.key;
        // The button is never switched on in this test, and changing the key announces nothing, so
        // the view is refreshed by hand.
        booster->UpdateView();
        EXPECT_EQ(Price(), c.price);
    }
}

TEST_F(BoosterButtonTest, AnswersOnlyWhileActiveAndCatchesUpOnActivation) {
    Data().SetSkipBooster(2);
    Start();
    booster->SetEnabled(false);  // as while a tile slides
    EXPECT_FALSE(button->Interactable());
    button->Press();
    // The count changes while the booster is disabled, so the held look from the count of 2
    // remains until it is enabled again.
    Data().SetSkipBooster(0);
    EXPECT_EQ(booster->uses, 0);
    EXPECT_TRUE(held->ActiveSelf()) << "the view waits";

    booster->SetEnabled(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(tag->ActiveSelf());
    EXPECT_EQ(Price(), "150");
}

}  // namespace
