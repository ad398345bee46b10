// Where the boosters send a player who has none: the booster shop once the
// game has one, else (for Keys) a popup, else (for the next hint) nowhere.

#include <gtest/gtest.h>

#include <string>

#include "hints/NoKeysPopup.h"
#include "hints/UnlockNextHintButtonBehaviour.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "rewards/TryAgainButton_Key.h"
#include "shop/ShopPanel.h"

namespace {

using namespace Game::Behaviours;
using Essentials::Controllers::AppData;
using Platform::GameObject;

// Sets up both ways to run out of boosters: a fail popup whose button spends a Key, and a button
// that spends a Hint. There is no shop until a test calls AddShop().
class ShopWayTest : public testing::Test {
protected:
    ShopWayTest() {
        AppData::ResetForTests();
        // The fail popup's Key retry and the popup saying Keys are out.
        GameObject* fail = GameObject::Create("FailPopup");
        // Kept inactive until the end of the constructor, so the retry is not enabled before its
        // button and popups are wired.
        fail->SetActive(false);
        fail->AddComponent<Platform::Image>();
        retryButton = fail->AddComponent<Platform::Button>();
        retry = fail->AddComponent<TryAgainButton_Key>();
        retry->_button = retryButton;
        retry->_failPopup = fail;
        GameObject* noKeys = GameObject::Create("NoKeysPopup");
        noKeys->SetActive(false);
        offer = noKeys->AddComponent<NoKeysPopup>();
        offer->_messageText = GameObject::Create("Message", noKeys)->AddComponent<Platform::Text>();
        // This is what a retry without Keys opens while the game has no shop; once there is a
        // ShopPanel, the same press opens that instead.
        retry->_shopPanel = offer;
        // The hint panel's next-step button.
        GameObject* next = GameObject::Create("UnlockNextHintButton");
        next->SetActive(false);
        next->AddComponent<Platform::Image>();
        unlockButton = next->AddComponent<Platform::Button>();
        unlock = next->AddComponent<UnlockNextHintButtonBehaviour>();
        unlock->_button = unlockButton;
        // Counts the hints really bought. The connection is declared after the harness and so is
        // dropped first, while the button it listens to still exists.
        unlockConnection = unlock->Consumed.Subscribe([this] { ++bought; });
        fail->SetActive(true);
        next->SetActive(true);
    }
    ~ShopWayTest() override { AppData::ResetForTests(); }

    // A closed shop of two tabs, as the shop screen builds it.
    ShopPanel* AddShop() {
        // The shop is not handed to either button, so they have to find it themselves although it
        // is inactive.
        GameObject* root = GameObject::Create("ShopPanel");
        root->SetActive(false);
        auto* shop = root->AddComponent<ShopPanel>();
        // Two tabs make index 1 a valid choice that differs from the first tab.
        for (int i = 0; i < 2; ++i) shop->_tabs.emplace_back(GameObject::Create("Tab", root));
        return shop;
    }
    // Turns a component off and on so that it reads the counts and the shop again, which the tests
    // change after the constructor has enabled it.
    void Reenable(Platform::Component& c) {
        c.SetEnabled(false);
        c.SetEnabled(true);
    }

    // Outlives the harness, as members are destroyed in reverse order.
    Platform::ScopedPlayerPrefs prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
    Platform::EngineHarness harness;
    Platform::Button* retryButton = nullptr;
    TryAgainButton_Key* retry = nullptr;
    NoKeysPopup* offer = nullptr;
    Platform::Button* unlockButton = nullptr;
    UnlockNextHintButtonBehaviour* unlock = nullptr;
    Platform::ScopedConnection unlockConnection;
    int bought = 0;
};

TEST_F(ShopWayTest, AKeyRetryWithoutKeysSaysKeysAreOutAndWhatOneCosts) {
    AppData::Instance().SetKeyBooster(0);
    retryButton->Press();
    EXPECT_TRUE(offer->gameObject().ActiveSelf());
    EXPECT_EQ(offer->_messageText->GetText(),
              "A Key buys another try at a failed level. One costs 100 coins.");
    EXPECT_TRUE(retry->gameObject().ActiveSelf()) << "the fail popup stays";
    // A refused retry takes nothing: the count stays 0 and does not drop to -1.
    EXPECT_EQ(AppData::Instance().KeyBooster(), 0);
}

TEST_F(ShopWayTest, OnceTheGameHasAShopItOpensAtTheBoostersTab) {
    ShopPanel* shop = AddShop();
    AppData::Instance().SetKeyBooster(0);
    retryButton->Press();
    EXPECT_TRUE(shop->gameObject().ActiveSelf());
    EXPECT_EQ(shop->CurrentIndex(), 1);
    EXPECT_FALSE(offer->gameObject().ActiveSelf());

    // Closed again, so that the second half shows the hint button opening the shop by itself.
    shop->gameObject().SetActive(false);
    AppData::Instance().SetHintBooster(0);
    Reenable(*unlock);
    EXPECT_TRUE(unlockButton->Interactable()) << "it can send the player shopping";
    unlockButton->Press();
    EXPECT_TRUE(shop->gameObject().ActiveSelf());
    EXPECT_EQ(shop->CurrentIndex(), 1);
    // Being sent to the shop is not a purchase, so Consumed is not raised.
    EXPECT_EQ(bought, 0);
}

TEST_F(ShopWayTest, TheNextHintCostsOneHintAndWithoutHintsOrShopItIsDimmed) {
    AppData::Instance().SetHintBooster(1);
    Reenable(*unlock);
    unlockButton->Press();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(AppData::Instance().HintBooster(), 0);
    // The button dims as the last Hint is spent, with no Reenable() in between.
    EXPECT_FALSE(unlockButton->Interactable()) << "no Hint left, no shop";
    // Calls the handler directly, past the dimmed button: it must refuse by itself, leaving one
    // purchase and a count of 0.
    unlock->OnClick();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(AppData::Instance().HintBooster(), 0);
}

}  // namespace
