/*
 * Checks the stats that keep one value each under a key of the preference store. A stat takes the
 * stored value or its default when constructed, holds changes in memory, and writes them on a save
 * or, in immediate mode, on assignment. Each test works on a fresh in-memory store and looks at
 * both sides, the stat and the store entry, to see when a write happens.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "record/BoolStat.h"
#include "record/DateStat.h"
#include "record/IntStat.h"
#include "record/StringStat.h"

using namespace std::chrono;
using namespace Essentials::Utilities;

namespace {

class StatTest : public testing::Test {
protected:
    Platform::PreferenceStore& Store() { return _prefs.Store(); }
    Platform::ScopedPlayerPrefs _prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
};

TEST_F(StatTest, LoadsTheStoredValueOrTheDefaultAndWritesNothing) {
    Store().SetInt("Coin", 40);
    IntStat stored("Coin", 250);
    IntStat absent("Level", 1);
    EXPECT_EQ(stored.Value(), 40);
    EXPECT_EQ(absent.Value(), 1);
    EXPECT_FALSE(Store().HasKey("Level"));
    EXPECT_FALSE(absent.IsDirty());
    // Saving writes even a stat that isn't dirty, so the default 1 reaches the store. The fallback
    // of -1 below tells a stored 1 from a missing key.
    absent.Save(false);
    EXPECT_EQ(Store().GetInt("Level", -1), 1);
}

TEST_F(StatTest, EveryAssignmentMarksDirtyAndAnnounces) {
    IntStat coin("Coin", 5);
    int changed = 0;
    Platform::ScopedConnection c = coin.Changed.Subscribe([&] { ++changed; });
    coin.SetValue(5);  // the same value still counts
    EXPECT_TRUE(coin.IsDirty());
    EXPECT_EQ(changed, 1);
    // An assignment alone leaves the store untouched; the entry appears with the save.
    EXPECT_FALSE(Store().HasKey("Coin"));
    coin.Save(false);
    EXPECT_FALSE(coin.IsDirty());
    EXPECT_EQ(Store().GetInt("Coin"), 5);
}

TEST_F(StatTest, ImmediateModeWritesEachAssignmentAtOnce) {
    StringStat text("Name", "");
    // Passing true saves and also switches the stat to immediate mode, so the next assignment
    // needs no save of its own.
    text.Save(true);
    text.SetValue("abc");
    EXPECT_FALSE(text.IsDirty());
    EXPECT_EQ(Store().GetString("Name"), "abc");
    // A batch save leaves a stat in batch mode.
    IntStat batch("Batch", 0);
    batch.SetValue(1);
    batch.Save(false);
    batch.SetValue(2);
    EXPECT_TRUE(batch.IsDirty());
    EXPECT_EQ(Store().GetInt("Batch"), 1);
}

TEST_F(StatTest, BoolIsAnIntEntryTrueOnlyForOne) {
    struct Case {
        int stored;
        bool expected;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Store().SetInt("Flag", c.stored);
        // The default is true, so a false result for 0, 2 and -1 must come from the stored number
        // and not from the default.
        EXPECT_EQ(BoolStat("Flag", true).Value(), c.expected) << c.stored;
    }
    Store().DeleteKey("Flag");
    BoolStat flag("Flag", true);
    EXPECT_TRUE(flag.Value());
    flag.SetValue(false);
    flag.Save(false);
    EXPECT_EQ(Store().GetInt("Flag", -1), 0);
}

TEST_F(StatTest, DateKeepsWholeSecondsAsText) {
    DateStat played("TotalPlayTime");
    EXPECT_EQ(played.Text(), "01/01/0001 00:00:00");
    EXPECT_EQ(played.Value(), DateText::MinValue());
    played.SetValue(played.Value() + seconds{3725});
    // 3725 s is 01:02:05. Adding 1.6 s keeps just the whole second, giving 3726 s or 01:02:06; the
    // other 0.6 s is lost, not carried to a later addition.
    played.SetValue(played.Value() + milliseconds{1600});
    EXPECT_EQ(played.Value(), DateText::MinValue() + seconds{3726});
    EXPECT_EQ(played.Text(), "01/01/0001 01:02:06");
    played.Save(false);
    EXPECT_EQ(Store().GetString("TotalPlayTime"), "01/01/0001 01:02:06");
}

TEST_F(StatTest, UnreadableDateReadsAsTheMinimumWithOneErrorLine) {
    Store().SetString("DailyGiftClaimDay", "yesterday-ish");
    DateStat claim("DailyGiftClaimDay");
    // The capture starts after construction and still sees the error, so the text is parsed on
    // reading. The second read adds no line.
    Platform::LogCapture log;
    EXPECT_EQ(claim.Value(), DateText::MinValue());
    EXPECT_EQ(claim.Value(), DateText::MinValue());
    EXPECT_EQ(log.Count("yesterday-ish"), 1u);
    // Assigning new text allows a new report: the empty text is unreadable too and brings the log
    // to two lines.
    claim.SetText("");
    EXPECT_EQ(claim.Value(), DateText::MinValue());
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
