#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/TempDirectory.h"

using Platform::MemoryPreferenceStore;
using Platform::PreferenceStore;
using Platform::SqlitePreferenceStore;

namespace {

// Both stores must behave the same to the game; the file one also keeps entries.
struct StoreKind {
    const char* name;
    std::function<std::shared_ptr<PreferenceStore>(const TempDirectory&)> make;
};

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir); }
    TempDirectory dir;
    std::shared_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreContract, AbsentKeysGiveTheDefault) {
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_P(PreferenceStoreContract, ReadingAnotherTypeGivesTheDefault) {
    store->SetInt("i", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "12");
    EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
}

TEST_P(PreferenceStoreContract, AWriteReplacesValueAndType) {
    store->SetInt("k", 1);
    store->SetInt("k", 2);
    EXPECT_EQ(store->GetInt("k", 0), 2);
    store->SetString("k", "now a string");
    EXPECT_EQ(store->GetInt("k", -9), -9);
    EXPECT_EQ(store->GetString("k"), "now a string");
}

TEST_P(PreferenceStoreContract, IntsKeepTheirWholeRange) {
    for (int v : {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        store->SetInt("i", v);
        EXPECT_EQ(store->GetInt("i", 5), v);
    }
}

TEST_P(PreferenceStoreContract, FloatsRoundTripBitForBit) {
    const float values[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : values) {
        store->SetFloat("f", v);
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f", 9.0f)), std::bit_cast<uint32_t>(v)) << v;
    }
    store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store->GetFloat("f", 9.0f)));
}

TEST_P(PreferenceStoreContract, StringsAndKeysAreTakenLiterally) {
    const std::string awkward[] = {"", "Numora ✓ ünïcödé", std::string("nul\0inside", 10),
                                   "'); DROP TABLE prefs; --", std::string(100000, 'x')};
    for (const std::string& v : awkward) {
        store->SetString(v, v);
        EXPECT_EQ(store->GetString(v, "default"), v);
        EXPECT_TRUE(store->HasKey(v));
    }
    EXPECT_EQ(store->GetString("'); DROP TABLE prefs; --"), "'); DROP TABLE prefs; --");
    EXPECT_TRUE(store->HasKey(""));
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    store->DeleteKey("a");
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 10), 10);
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    store->SetInt("a", 4);
    EXPECT_EQ(store->GetInt("a"), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempDirectory&) { return std::make_shared<MemoryPreferenceStore>(); }},
        StoreKind{"Sqlite",
                  [](const TempDirectory& d) { return SqlitePreferenceStore::OpenInDirectory(d.Path()); }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
