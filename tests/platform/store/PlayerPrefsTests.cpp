/*
 * Checks that the static PlayerPrefs calls go to whichever store is set at the time. Because that
 * store is shared by the whole process, each test has to leave the earlier one in place: the first
 * restores it by hand, the second relies on ScopedPlayerPrefs.
 */
#include <gtest/gtest.h>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"

using Platform::MemoryPreferenceStore;
using Platform::PlayerPrefs;

TEST(PlayerPrefs, ForwardsToTheCurrentStoreAndFallsBackToMemory) {
    auto previous = PlayerPrefs::Store();
    ASSERT_NE(previous, nullptr);

    auto store = std::make_shared<MemoryPreferenceStore>();
    PlayerPrefs::SetStore(store);
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "t");
    EXPECT_EQ(store->GetInt("i"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "t");
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(store->HasKey("i"));
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store->Entries().empty());

    PlayerPrefs::SetInt("i", 1);
    PlayerPrefs::SetStore(nullptr);
    EXPECT_NE(PlayerPrefs::Store(), store);
    // The old store still holds 1 under this key, so getting the default 8 shows that reads no
    // longer reach it.
    EXPECT_EQ(PlayerPrefs::GetInt("i", 8), 8);
    PlayerPrefs::SetStore(previous);
}

TEST(PlayerPrefs, AScopedStoreIsRemovedAgain) {
    auto outer = PlayerPrefs::Store();
    {
        Platform::ScopedPlayerPrefs scoped;
        PlayerPrefs::SetInt("scoped", 1);
        EXPECT_EQ(scoped.Store().GetInt("scoped"), 1);
    }
    EXPECT_EQ(PlayerPrefs::Store(), outer);
    EXPECT_FALSE(PlayerPrefs::HasKey("scoped"));
}
