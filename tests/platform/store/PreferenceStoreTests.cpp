/*
 * Runs one set of behaviour checks against the in-memory store and the SQLite store through their
 * common PreferenceStore interface. The fixture builds the store of the current StoreKind in a new
 * temporary directory, and each test writes and reads through it. Transaction tests also call
 * Applied(), which shows what has been applied as opposed to what the writer itself sees. The
 * instantiation at the end supplies both kinds, so a test added here runs for each of them.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/TempDirectory.h"

using Platform::MemoryPreferenceStore;
using Platform::PreferenceStore;
using Platform::SqlitePreferenceStore;
using Entries = std::map<std::string, MemoryPreferenceStore::Value>;

namespace {

// Both stores must behave the same to the game; the file one also keeps entries.
struct StoreKind {
    const char* name;
    std::function<std::shared_ptr<PreferenceStore>(const TempDirectory&)> make;
    // What another reader of the store sees: the entries applied (or committed) so far.
    std::function<Entries(const PreferenceStore&, const TempDirectory&)> applied;
};
// Shown by its name, not as the bytes of its pointers.
void PrintTo(const StoreKind& c, std::ostream* os) {
    *os << c.name;
}

// Members are destroyed in reverse order, so the store is released before the directory it may
// have files in. Keep dir declared ahead of store.
class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir); }
    Entries Applied() const { return GetParam().applied(*store, dir); }
    TempDirectory dir;
    std::shared_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreContract, AbsentKeysGiveTheDefault) {
    // The defaults differ from the zero and empty results of the calls without a default, so a
    // store that ignored the argument would fail.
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
    // No conversion takes place: the int 7 is not read as 7.0f, and the string "12" is not parsed
    // as 12.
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
    // The default of -9 shows that the earlier int 2 is gone. A key holds one value of one type,
    // not one per type.
    EXPECT_EQ(store->GetInt("k", -9), -9);
    EXPECT_EQ(store->GetString("k"), "now a string");
}

TEST_P(PreferenceStoreContract, IntsKeepTheirWholeRange) {
    // The default 5 read below is none of these values, so a lost entry cannot pass for a stored
    // one.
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
        // The bits are compared because -0.0f == 0.0f holds, so an ordinary comparison would miss
        // a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f", 9.0f)), std::bit_cast<uint32_t>(v)) << v;
    }
    // NaN is unequal to itself, so it is tested apart, and only for still being a NaN, not for its
    // exact bits.
    store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store->GetFloat("f", 9.0f)));
}

TEST_P(PreferenceStoreContract, StringsAndKeysAreTakenLiterally) {
    // The length of 10 is needed for the string with the NUL: without it the constructor would
    // stop after "nul". Each string serves as both key and value.
    const std::string awkward[] = {"", "Numora ✓ ünïcödé", std::string("nul\0inside", 10),
                                   "'); DROP TABLE prefs; --", std::string(100000, 'x')};
    for (const std::string& v : awkward) {
        store->SetString(v, v);
        EXPECT_EQ(store->GetString(v, "default"), v);
        EXPECT_TRUE(store->HasKey(v));
    }
    // Read again after the loop, this entry shows that the SQL in it was stored as text and that
    // later writes left it alone.
    EXPECT_EQ(store->GetString("'); DROP TABLE prefs; --"), "'); DROP TABLE prefs; --");
    EXPECT_TRUE(store->HasKey(""));
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    store->DeleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 10), 10);
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    // The store stays usable after DeleteAll, and a key deleted before can be written again.
    store->SetInt("a", 4);
    EXPECT_EQ(store->GetInt("a"), 4);
}

TEST_P(PreferenceStoreContract, KeysWithAPrefixAreListedSortedAsReadsSeeThem) {
    using Keys = std::vector<std::string>;
    // The order is by character, not by number: "ChapterStars_10_Moves" comes before
    // "ChapterStars_2" because '1' sorts before '2'. "Chapter" is shorter than the prefix and must
    // not be listed.
    for (const char* key : {"ChapterStars_2", "ChapterStars_10_Moves", "ChapterStars_1", "Chapter", "Coin"})
        store->SetString(key, "x");
    // Both '%' and '_' are wildcards in an SQL LIKE pattern. If the prefix went into one
    // unescaped, "100%" would also find "100x_b".
    store->SetString("100%_a", "x");
    store->SetString("100x_b", "x");
    EXPECT_EQ(store->KeysWithPrefix("ChapterStars_"),
              (Keys{"ChapterStars_1", "ChapterStars_10_Moves", "ChapterStars_2"}));
    EXPECT_EQ(store->KeysWithPrefix("100%"), Keys{"100%_a"}) << "a prefix is taken literally";
    EXPECT_EQ(store->KeysWithPrefix("Nothing"), Keys{});
    {
        PreferenceStore::Transaction unit(*store);
        // One pending delete and one pending write: key 2 must vanish from the list and key 3
        // appear, although neither change has been applied yet.
        store->DeleteKey("ChapterStars_2");
        store->SetInt("ChapterStars_3", 1);
        EXPECT_EQ(store->KeysWithPrefix("ChapterStars_"),
                  (Keys{"ChapterStars_1", "ChapterStars_10_Moves", "ChapterStars_3"}))
            << "an open transaction's writes are listed too";
    }
    store->DeleteAll();
    EXPECT_EQ(store->KeysWithPrefix(""), Keys{});
}

TEST_P(PreferenceStoreContract, ATransactionIsAppliedAsOneUnitWhenTheOutermostEnds) {
    store->SetInt("Coin", 250);
    {
        PreferenceStore::Transaction outer(*store);
        store->SetInt("Coin", 100);
        store->SetString("Name", "x");
        {
            PreferenceStore::Transaction inner(*store);
            store->SetFloat("Volume", 0.25f);
            // Name was written by the outer scope and is deleted by the inner one, so both scopes
            // must work on the same pending unit. It never shows up in the applied entries.
            store->DeleteKey("Name");
        }
        // Inside, reads see every write so far; nothing is applied before the end.
        EXPECT_EQ(store->GetInt("Coin"), 100);
        EXPECT_FALSE(store->HasKey("Name"));
        EXPECT_EQ(store->GetFloat("Volume"), 0.25f);
        // The inner scope has ended by now, yet Coin is still 250 for other readers while the
        // writer reads 100. Only the end of the outer scope applies the unit.
        EXPECT_EQ(Applied(), (Entries{{"Coin", 250}}));
    }
    EXPECT_EQ(Applied(), (Entries{{"Coin", 100}, {"Volume", 0.25f}}));

    {
        PreferenceStore::Transaction t(*store);
        // Order counts within a unit: DeleteAll removes what was there before, and the Level
        // written after it survives.
        store->DeleteAll();
        store->SetInt("Level", 2);
        EXPECT_FALSE(store->HasKey("Coin"));
        EXPECT_EQ(store->GetInt("Level"), 2);
    }
    EXPECT_EQ(Applied(), (Entries{{"Level", 2}}));
}

// A failure in the inner scope dooms the outer one too, even when the exception is caught between
// them. Applying only the outer writes would leave half a unit behind.
TEST_P(PreferenceStoreContract, AnExceptionLeavingATransactionDropsTheWholeUnit) {
    store->SetInt("Coin", 250);
    Platform::LogCapture log;
    Platform::Log::SetConsoleEnabled(false);
    try {
        PreferenceStore::Transaction outer(*store);
        store->SetInt("Coin", 0);
        try {
            PreferenceStore::Transaction inner(*store);
            store->SetInt("Level", 9);
            throw std::runtime_error("half done");
        } catch (const std::runtime_error&) {
        }
        // Written after the inner scope failed, in a block that ends normally. It is dropped with
        // the rest and named in the log line.
        store->SetInt("Stage", 3);
    } catch (...) {
        ADD_FAILURE() << "nothing escapes the outer scope";
    }
    Platform::Log::SetConsoleEnabled(true);
    EXPECT_EQ(store->GetInt("Coin"), 250);
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_FALSE(store->HasKey("Stage"));
    EXPECT_EQ(Applied(), (Entries{{"Coin", 250}}));
    // One line covers the whole unit and names the three keys it lost. ASSERT stops the test here
    // if there is no such line, since the next check indexes it.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Coin, Level, Stage"), std::string::npos) << log.Lines()[0];

    // The next transaction starts clean.
    {
        PreferenceStore::Transaction t(*store);
        store->SetInt("Coin", 1);
    }
    EXPECT_EQ(Applied(), (Entries{{"Coin", 1}}));
}

TEST_P(PreferenceStoreContract, AnEntryReadAsAnotherTypeIsLoggedOncePerKey) {
    store->SetString("TotalMovesCount", "12");
    store->SetFloat("Level", 1.5f);
    Platform::LogCapture log;
    Platform::Log::SetConsoleEnabled(false);
    // Three mismatched reads of this key, two as int and one as float, give a single line, and it
    // names the type asked for first.
    EXPECT_EQ(store->GetInt("TotalMovesCount", 7), 7);
    EXPECT_EQ(store->GetInt("TotalMovesCount", 7), 7);
    EXPECT_EQ(store->GetFloat("TotalMovesCount", 2.0f), 2.0f);
    EXPECT_EQ(store->GetInt("Level", 1), 1);
    // Neither a missing key nor a read of the right type is a mismatch, so these two calls add no
    // line.
    EXPECT_EQ(store->GetInt("Absent", 4), 4);
    EXPECT_EQ(store->GetString("TotalMovesCount"), "12");
    Platform::Log::SetConsoleEnabled(true);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Preference store entry \"TotalMovesCount\" is stored as string, expected int; "
                  "the default is used",
                  "Preference store entry \"Level\" is stored as float, expected int; the default is "
                  "used"}));
}

// The last argument names each run after its kind, as in
// Stores/PreferenceStoreContract.DeleteKeyAndDeleteAll/Sqlite.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempDirectory&) { return std::make_shared<MemoryPreferenceStore>(); },
                  [](const PreferenceStore& s, const TempDirectory&) {
                      // The memory store has no second reader, so its own Entries() must leave out
                      // the writes of an open transaction. A store of another class would make the
                      // cast throw std::bad_cast.
                      return dynamic_cast<const MemoryPreferenceStore&>(s).Entries();
                  }},
        StoreKind{
            "Sqlite", [](const TempDirectory& d) { return SqlitePreferenceStore::OpenInDirectory(d.Path()); },
            [](const PreferenceStore&, const TempDirectory& d) {
                // The snapshot is read from the file and not through the store under test, so it
                // shows what has been committed.
                return SqlitePreferenceStore::ReadSnapshot(d / SqlitePreferenceStore::FileName)->Entries();
            }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
