/*
 * Plays the headless game several times on one data directory, with the clock and time zone set
 * through the child's environment, and checks the daily gift against both the screen and the
 * store. Each Play is a separate process, so coins and the claim day pass from run to run only
 * through the saved preferences. The claim script reuses its dump names, so a test must read one
 * run's amount before it starts the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

// The real game, headless, on one data directory across runs at set UTC instants.
class DailyGiftScript : public ::testing::Test {
protected:
    void SetUp() override {
        // Past the guided first level, whose guide keeps the home button shut.
        auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path());
        // The store is a local of SetUp, so this handle is released before a test starts the game
        // on the same directory.
        store->SetInt("Stage", 2);
    }
    // The zone is a POSIX TZ string, whose offset counts westward: UTC0 has no offset and JST-9 is
    // nine hours ahead of UTC.
    void Play(const std::string& script, const std::string& now, const std::string& zone = "UTC0") {
        E2e::RunOptions options;
        options.workingDir = _dir.Path();
        options.env = {"NUMORA_NOW=" + now, "TZ=" + zone};
        const std::string path = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script;
        auto r =
            E2e::Run("numora", {"--headless", "--data-dir", _dir.Path().string(), "--script", path}, options);
        // A fatal assertion leaves only this helper, so a caller that must stop as well wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    // The amount the opened box showed ("+25" gives 25), -1 when absent.
    int OpenedAmount() const {
        // The pointers found below point into this document, so it has to stay in a named local
        // until the text is copied.
        const nlohmann::json opened = Dump("gift-opened.json");
        const auto* reward = E2e::FindInDump(opened, "Reward");
        const auto* amount = reward ? E2e::FindInDump(*reward, "Amount") : nullptr;
        const auto* text = amount ? E2e::FindInDump(*amount, "Text") : nullptr;
        // The number may sit on a Text child or on Amount itself; the child is preferred when it
        // exists.
        const auto* label = text ? text : amount;
        const std::string shown = label ? label->value("text", "") : "";
        // The size check turns an empty text or a lone "+" into -1 before stoi, which would throw
        // on them.
        return shown.size() > 1 && shown[0] == '+' ? std::stoi(shown.substr(1)) : -1;
    }
    int Coins() const { return E2e::ReadStore(_dir.Path())->GetInt("Coin", -1); }
    std::string ClaimDay() const { return E2e::ReadStore(_dir.Path())->GetString("DailyGiftClaimDay", ""); }

    E2e::TempDir _dir;
};

TEST_F(DailyGiftScript, OpensOncePerUtcDayAndPaysWhatTheBoxShowed) {
    ASSERT_NO_FATAL_FAILURE(Play("daily-gift-claim.txt", "2026-12-25T09:00:00Z"));
    EXPECT_NE(E2e::FindInDump(Dump("gift-menu.json"), "Badge"), nullptr)
        << "a fresh record has a gift waiting";
    const int first = OpenedAmount();
    ASSERT_GT(first, 0);
    EXPECT_EQ(Coins(), 250 + first);
    EXPECT_EQ(ClaimDay(), "12/25/2026 00:00:00");

    ASSERT_NO_FATAL_FAILURE(Play("daily-gift-taken.txt", "2026-12-25T20:00:00Z"));
    EXPECT_EQ(E2e::FindInDump(Dump("gift-menu.json"), "Badge"), nullptr);
    const nlohmann::json taken = Dump("gift-taken.json");
    EXPECT_NE(E2e::FindInDump(taken, "GiftTaken"), nullptr);
    EXPECT_EQ(E2e::FindInDump(taken, "GiftOption1"), nullptr) << "no boxes the same day";
    EXPECT_EQ(E2e::FindInDump(Dump("gift-closed.json"), "DailyGiftPopup"), nullptr) << "Escape closes it";
    EXPECT_EQ(Coins(), 250 + first);

    // Past midnight UTC the next gift waits, even less than a day after the last.
    ASSERT_NO_FATAL_FAILURE(Play("daily-gift-claim.txt", "2026-12-26T08:00:00Z"));
    EXPECT_NE(E2e::FindInDump(Dump("gift-menu.json"), "Badge"), nullptr);
    const int second = OpenedAmount();
    ASSERT_GT(second, 0);
    EXPECT_EQ(Coins(), 250 + first + second);
    EXPECT_EQ(ClaimDay(), "12/26/2026 00:00:00");
}

TEST_F(DailyGiftScript, TheNextGiftWaitsFromLocalMidnight) {
    // Nine hours east of UTC: 16:00 UTC is already the next local day.
    Play("daily-gift-claim.txt", "2026-12-25T09:00:00Z", "JST-9");
    EXPECT_EQ(ClaimDay(), "12/25/2026 00:00:00");
    const int first = OpenedAmount();
    // With this zone the first run was at 18:00 on the 25th and this one is at 01:00 on the 26th.
    // Both instants share one UTC day, so a claim day counted in UTC would refuse the second gift.
    Play("daily-gift-claim.txt", "2026-12-25T16:00:00Z", "JST-9");
    EXPECT_NE(E2e::FindInDump(Dump("gift-menu.json"), "Badge"), nullptr);
    EXPECT_EQ(ClaimDay(), "12/26/2026 00:00:00");
    // OpenedAmount now reads the second run's dump, which is why the first amount was saved above.
    EXPECT_EQ(Coins(), 250 + first + OpenedAmount());
}

}  // namespace
