/*
 * Checks the rules for changing the four stored balances: credits stop at INT_MAX, debits are
 * refused beyond what is held, and a purchase changes both balances or neither. Each case sets the
 * balances with Hold, calls Wallet and reads them back through Balance. Wallet works on the static
 * AppData stats table without a running record, so the fixture resets that table before and after
 * each test.
 */
#include "record/Wallet.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "record/AppData.h"

using Essentials::Controllers::AppData;
using Essentials::Controllers::Wallet;

namespace {

class WalletTest : public testing::Test {
protected:
    // The in-memory store is a member, so it is in place before this reset and still there during
    // the one in the destructor.
    WalletTest() { AppData::ResetForTests(); }
    ~WalletTest() override { AppData::ResetForTests(); }
    // Sets both balances outright, so no case depends on what the previous one left.
    static void Hold(int coins, int keys) {
        AppData::Stats().Get<Essentials::Utilities::IntStat>("Coin").SetValue(coins);
        AppData::Stats().Get<Essentials::Utilities::IntStat>("KeyBooster").SetValue(keys);
    }
    Platform::ScopedPlayerPrefs _prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
};

TEST_F(WalletTest, CreditsSaturateAndDebitsNeverGoBeyondTheBalance) {
    struct Case {
        const char* name;
        bool credit;
        long long amount;
        int before;
        bool done;
        int after;
    };
    // 25 on top of INT_MAX - 7 stops at INT_MAX and still counts as done. LLONG_MAX + 1 would
    // overflow even long long, so the room left must be judged before adding. Negative amounts are
    // refused both ways, as a negative debit would otherwise add to the balance.
    const Case cases[] = {
        {"a credit", true, 25, 250, true, 275},
        {"a credit at the top", true, 25, INT_MAX - 7, true, INT_MAX},
        {"the largest credit", true, LLONG_MAX, 1, true, INT_MAX},
        {"a negative credit", true, -1000, 250, false, 250},
        {"a debit", false, 150, 250, true, 100},
        {"a debit of all", false, 250, 250, true, 0},
        {"a debit beyond", false, 251, 250, false, 250},
        {"a negative debit", false, INT_MIN, 250, false, 250},
        {"a debit from a negative balance", false, 1, -5, false, -5},
    };
    for (const Case& c : cases) {
        Hold(c.before, 0);
        const bool done =
            c.credit ? Wallet::Credit(Wallet::Coin, c.amount) : Wallet::Debit(Wallet::Coin, c.amount);
        EXPECT_EQ(done, c.done) << c.name;
        EXPECT_EQ(Wallet::Balance(Wallet::Coin), c.after) << c.name;
    }
}

TEST_F(WalletTest, APurchasePaysAndGivesBothOrNeither) {
    struct Case {
        const char* name;
        long long count, price;
        int coins, keys;
        bool done;
        int coinsAfter, keysAfter;
    };
    // A price of 251 against 250 coins fails by one and leaves the keys alone. Zero for zero
    // succeeds. The last pack is paid in full (250 - 100 = 150) although the keys stop at INT_MAX.
    const Case cases[] = {
        {"a pack", 3, 250, 250, 1, true, 0, 4},
        {"a pack of nothing for nothing", 0, 0, 40, 2, true, 40, 2},
        {"too dear", 3, 251, 250, 1, false, 250, 1},
        {"a negative price", 1, INT_MIN, 250, 1, false, 250, 1},
        {"a negative size", -5, 100, 250, 1, false, 250, 1},
        {"a pack beyond the top", INT_MAX, 100, 250, 5, true, 150, INT_MAX},
    };
    for (const Case& c : cases) {
        Hold(c.coins, c.keys);
        EXPECT_EQ(Wallet::Buy(Wallet::KeyBooster, c.count, c.price), c.done) << c.name;
        EXPECT_EQ(Wallet::Balance(Wallet::Coin), c.coinsAfter) << c.name;
        EXPECT_EQ(Wallet::Balance(Wallet::KeyBooster), c.keysAfter) << c.name;
    }
}

TEST_F(WalletTest, OnlyTheFourBalancesAreKept) {
    for (const char* key : {"Coin", "HintBooster", "SkipBooster", "KeyBooster"})
        EXPECT_TRUE(Wallet::IsBalance(key));
    Hold(250, 0);
    // The first two are real entries of the stats table and the third is not. All are turned down
    // without an exception, even for a debit of 0, which a balance could always cover.
    for (const char* key : {"SessionCount", "Level", "Nothing"}) {
        EXPECT_FALSE(Wallet::IsBalance(key)) << key;
        EXPECT_FALSE(Wallet::Credit(key, 1)) << key;
        EXPECT_FALSE(Wallet::Debit(key, 0)) << key;
        EXPECT_FALSE(Wallet::Buy(key, 1, 1)) << key;
        EXPECT_EQ(Wallet::Balance(key), 0) << key;
    }
    // The refused purchases named a price of 1, so an untouched 250 shows that the key is checked
    // before any coin is taken.
    EXPECT_EQ(Wallet::Balance(Wallet::Coin), 250);
    EXPECT_EQ(AppData::Stats().Get<Essentials::Utilities::IntStat>("SessionCount").Value(), 0);
}

}  // namespace
