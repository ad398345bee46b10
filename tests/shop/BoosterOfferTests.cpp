/*
 * Runs booster purchases, the shop's shortcut button and the count text against a real shop panel,
 * with prices, sizes and balances held in an in-memory store. A test wires an offer under the
 * packs tab, opens the shop so the offer reads its configured price and size, then sets balances,
 * presses the button and compares coins and boosters. The record is one shared instance, so it is
 * reset around each fixture test. Config values have to be written before the shop opens, because
 * an offer already shown is not expected to notice them.
 */
#include "shop/BoosterOfferElementBehaviour.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "shop/CountTemplate.h"
#include "shop/ShopPanel.h"
#include "shop/StoreRooterButtonBehaviour.h"

using Essentials::Controllers::AppData;
using Game::Behaviours::BoosterOfferElementBehaviour;
using Game::Behaviours::BoosterType;
using Game::Behaviours::CountTemplate;
using Game::Behaviours::ShopPanel;
using Game::Behaviours::StoreRooterButtonBehaviour;
using Platform::GameObject;

namespace {

// The record outlives a single test because it is reached through a static instance; resetting at
// both ends keeps balances from leaking in or out.
struct FreshRecord {
    FreshRecord() { AppData::ResetForTests(); }
    ~FreshRecord() { AppData::ResetForTests(); }
};

// A shop of two tabs (0 coins, 1 packs), open on the packs; each offer is a
// button with its texts on tab 1. Torn down engine first, then the record,
// then the store.
class BoosterOfferTest : public testing::Test {
protected:
    // The body runs after the members below are built, so the engine already exists when the first
    // object is created. The panel stays inactive until a test shows it, which leaves time to add
    // and wire offers.
    BoosterOfferTest() {
        GameObject* app = GameObject::Create("App");
        app->AddComponent<Essentials::PoolSystem::PoolController>();
        app->AddComponent<Essentials::Controllers::CoroutineController>();
        GameObject* root = GameObject::Create("ShopPanel");
        root->SetActive(false);
        shop = root->AddComponent<ShopPanel>();
        for (int i = 0; i < 2; ++i)
            shop->_tabs.emplace_back(GameObject::Create("Tab" + std::to_string(i), root));
        shop->_tabs[1]->SetActive(false);
    }
    // A destructor's body runs before its members are destroyed, so running tweens end while the
    // engine and their targets still exist.
    ~BoosterOfferTest() override { Platform::TweenManager::KillAll(); }

    // Makes one offer under tab 1 with its references and config keys filled in. It shows no price
    // yet: call Open() afterwards, before reading texts or pressing. The count text starts out as
    // the template, in which $Count is replaced.
    BoosterOfferElementBehaviour* Offer(BoosterType type, const std::string& costKey,
                                        const std::string& countKey,
                                        const std::string& countTemplate = "x$Count") {
        GameObject* object = GameObject::Create(costKey, shop->_tabs[1].Get());
        auto* offer = object->AddComponent<BoosterOfferElementBehaviour>();
        offer->_button = object->AddComponent<Platform::Button>();
        offer->_costText = GameObject::Create("Cost", object)->AddComponent<Platform::Text>();
        offer->_countText = GameObject::Create("Count", object)->AddComponent<Platform::Text>(countTemplate);
        offer->_shopPanel = shop;
        offer->_boosterType = type;
        offer->_costConfigKey = costKey;
        offer->_countConfigKey = countKey;
        return offer;
    }
    // The frame after Show lets the panel and its offers finish their start-up work before a test
    // looks at them.
    void Open() {
        shop->Show(1);
        harness.Frames(1);
    }
    static std::string Text(const Platform::Ref<Platform::Text>& text) { return text->GetText(); }

    // Members are destroyed in reverse order of declaration, so the order of these three is what
    // produces the teardown described above. Keep it when adding members.
    Platform::ScopedPlayerPrefs prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
    FreshRecord record;
    Platform::EngineHarness harness;
    ShopPanel* shop = nullptr;
};

// The balance equals the price, which is the edge that must still buy: 250 - 250 leaves 0 coins
// and 3 + 3 gives 6 hints. The second tap finds 0 coins against a price of 250, so it changes
// nothing but the tab, from 1 to 0.
TEST_F(BoosterOfferTest, TheLargerHintPackSpendsAllOf250CoinsAndTheNextTapOnlySwitchesToTheCoinsTab) {
    auto* pack = Offer(BoosterType::Hint, "HintOfferTwoCost", "HintOfferTwoQuantity");
    AppData& data = AppData::Instance();
    data.SetCoin(250);
    data.SetHintBooster(3);
    Open();
    EXPECT_EQ(Text(pack->_costText), "250");
    EXPECT_EQ(Text(pack->_countText), "x3");

    pack->_button->Press();
    EXPECT_EQ(data.Coin(), 0);
    EXPECT_EQ(data.HintBooster(), 6);
    EXPECT_EQ(shop->CurrentIndex(), 1);

    pack->_button->Press();
    EXPECT_EQ(data.Coin(), 0) << "nothing is spent without the coins";
    EXPECT_EQ(data.HintBooster(), 6);
    EXPECT_EQ(shop->CurrentIndex(), 0);
    EXPECT_TRUE(shop->_tabs[0]->ActiveSelf());
    EXPECT_FALSE(shop->_tabs[1]->ActiveSelf());
}

// All three boosters are compared after each purchase, so a pack that credits the wrong one fails
// even when the price is right.
TEST_F(BoosterOfferTest, EachPackAddsItsConfiguredSizeToItsOwnBooster) {
    // A remote value for one pack changes that pack only.
    Platform::PlayerPrefs::SetInt("KeyOfferTwoQuantity", 5);
    struct Case {
        BoosterType type;
        const char* cost;
        const char* count;
        int price;
        int skip, hint, key;  // held after buying from 3 of each
    };
    // The last row shows the stored override: 3 keys plus the 5 set above make 8, while the other
    // rows keep their table sizes.
    const Case cases[] = {
        {BoosterType::Hint, "HintOfferOneCost", "HintOfferOneQuantity", 100, 3, 4, 3},
        {BoosterType::Hint, "HintOfferTwoCost", "HintOfferTwoQuantity", 250, 3, 6, 3},
        {BoosterType::Skip, "SkipOfferOneCost", "SkipOfferOneQuantity", 150, 4, 3, 3},
        {BoosterType::Skip, "SkipOfferTwoCost", "SkipOfferTwoQuantity", 375, 6, 3, 3},
        {BoosterType::Key, "KeyOfferOneCost", "KeyOfferOneQuantity", 100, 3, 3, 4},
        {BoosterType::Key, "KeyOfferTwoCost", "KeyOfferTwoQuantity", 250, 3, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        auto* offer = Offer(c.type, c.cost, c.count);
        Open();
        AppData& data = AppData::Instance();
        // Balances are set anew for each row, so no result depends on earlier purchases. The
        // larger Skip pack, for example, leaves 1000 - 375 = 625 coins and 3 + 3 = 6 skips.
        data.SetCoin(1000);
        data.SetSkipBooster(3);
        data.SetHintBooster(3);
        data.SetKeyBooster(3);
        offer->_button->Press();
        EXPECT_EQ(data.Coin(), 1000 - c.price);
        EXPECT_EQ(data.SkipBooster(), c.skip);
        EXPECT_EQ(data.HintBooster(), c.hint);
        EXPECT_EQ(data.KeyBooster(), c.key);
        // Offers from earlier rows stay under the tab, so the used one is hidden before the next
        // is shown.
        offer->gameObject().SetActive(false);
    }
}

// Unknown keys read as 0 for both price and size, so a press leaves 40 coins and 2 skips whether
// it is refused or goes through.
TEST_F(BoosterOfferTest, KeysOutsideTheTableMakeAPackOfNothingForNothing) {
    auto* offer = Offer(BoosterType::Skip, "NoSuchCost", "NoSuchQuantity");
    Open();
    AppData& data = AppData::Instance();
    data.SetCoin(40);
    data.SetSkipBooster(2);
    EXPECT_EQ(offer->Data(), (std::pair<int, int>{0, 0}));
    offer->_button->Press();
    EXPECT_EQ(data.Coin(), 40);
    EXPECT_EQ(data.SkipBooster(), 2);
}

// Whatever price and size are stored, a purchase never raises the coins,
// takes more than there are, or takes boosters away.
TEST_F(BoosterOfferTest, AHostilePriceOrSizeNeverRaisesNorOverdrawsABalance) {
    auto* offer = Offer(BoosterType::Skip, "SkipOfferOneCost", "SkipOfferOneQuantity");
    // Each pair breaks plain arithmetic in its own way. Subtracting -1000 would lift 250 coins to
    // 1250, adding -5 would take 2 skips to -3, and 2 + INT_MAX does not fit an int. A price of
    // INT_MAX is simply more than the balance.
    for (const auto& [price, size] :
         {std::pair{INT_MIN, 1}, {-1000, 1}, {INT_MAX, 1}, {100, -5}, {100, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(price) + " for " + std::to_string(size));
        Platform::PlayerPrefs::SetInt("SkipOfferOneCost", price);
        Platform::PlayerPrefs::SetInt("SkipOfferOneQuantity", size);
        // The panel is closed first so that Open() shows it again and the offer picks up the pair
        // just stored.
        shop->gameObject().SetActive(false);
        Open();
        AppData& data = AppData::Instance();
        data.SetCoin(250);
        data.SetSkipBooster(2);
        offer->_button->Press();
        EXPECT_GE(data.Coin(), 0);
        EXPECT_LE(data.Coin(), 250);
        EXPECT_GE(data.SkipBooster(), 2);
        // Both balances must move or both must stay; the two comparisons are equal only then.
        EXPECT_EQ(data.Coin() == 250, data.SkipBooster() == 2) << "paid for nothing or given for nothing";
    }
}

TEST_F(BoosterOfferTest, ThePriceAndSizeAreReadAgainEachTimeTheListShows) {
    // Two placeholders make the point visible. Had the shown text "1 Hint (1)" become the
    // template, it would hold no $Count and the second opening would still say 1.
    auto* offer =
        Offer(BoosterType::Hint, "HintOfferOneCost", "HintOfferOneQuantity", "$Count Hint ($Count)");
    Open();
    EXPECT_EQ(Text(offer->_countText), "1 Hint (1)");
    shop->gameObject().SetActive(false);
    Platform::PlayerPrefs::SetInt("HintOfferOneQuantity", 2);
    Platform::PlayerPrefs::SetInt("HintOfferOneCost", 180);
    Open();
    EXPECT_EQ(Text(offer->_countText), "2 Hint (2)") << "the template is kept, not the text shown";
    EXPECT_EQ(Text(offer->_costText), "180");
}

// The popup is both the shortcut's own object and its container, so closing the container hides
// the button that was pressed. The first press leaves _closeOnClick at its default and the popup
// stays.
TEST_F(BoosterOfferTest, AShortcutOpensTheShopOnItsTabAndClosesItsScreenWhenAsked) {
    GameObject* popup = GameObject::Create("FailPopup");
    popup->SetActive(false);
    auto* shortcut = popup->AddComponent<StoreRooterButtonBehaviour>();
    shortcut->_button = popup->AddComponent<Platform::Button>();
    shortcut->_index = 1;
    shortcut->_container = popup;
    popup->SetActive(true);

    shortcut->_button->Press();
    EXPECT_TRUE(shop->gameObject().ActiveSelf()) << "found through the shop's instance";
    EXPECT_EQ(shop->CurrentIndex(), 1);
    EXPECT_TRUE(popup->ActiveSelf());

    // Moves the shop off tab 1, so that the next press has to switch the tab for the check to
    // pass.
    shop->Show(0);
    shortcut->_closeOnClick = true;
    shortcut->_button->Press();
    EXPECT_EQ(shop->CurrentIndex(), 1);
    EXPECT_FALSE(popup->ActiveSelf());
}

// Covers repeated and adjacent placeholders, a cut-off one that must stay as written, empty text,
// and a negative count, which keeps its sign.
TEST(CountTemplate, FillsEveryPlaceholderAndLeavesOtherTextAlone) {
    struct Case {
        const char* text;
        int count;
        const char* shown;
    };
    const Case cases[] = {
        {"x$Count", 3, "x3"},
        {"$Count and $Count", 12, "12 and 12"},
        {"Hint pack", 5, "Hint pack"},
        {"$Coun", 5, "$Coun"},
        {"", 1, ""},
        {"$Count$Count", -2, "-2-2"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountTemplate::Fill(c.text, c.count), c.shown) << c.text;
}

}  // namespace
