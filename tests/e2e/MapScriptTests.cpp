/*
 * Seeds a player record, lets the headless game play a map script on it and checks the level map,
 * the replays started from it and the record left behind. Cell states and texts come from the UI
 * dumps, but the lit stars are read from the pixels of a screenshot, located through the
 * rectangles of the matching dump. MapEvents condenses the analytics log into one string, so the
 * order of openings and replays can be compared at once.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

// The real game, headless, playing a map script from a data directory seeded with a record.
class MapScript : public ::testing::Test {
protected:
    // The caller's function fills the store, and the inner block releases it before the game opens
    // the directory. The snapshot in _store is valid only after the run.
    void Play(const std::string& script, const std::function<void(Platform::PreferenceStore&)>& seed) {
        {
            auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path());
            seed(*store);
        }
        const std::string path = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script;
        E2e::RunOptions options;
        options.workingDir = _dir.Path();
        // A fixed appearance keeps the screenshot colours independent of the machine's own
        // setting, as LitStars depends on them.
        options.env = {"NUMORA_APPEARANCE=light"};
        auto r =
            E2e::Run("numora", {"--headless", "--data-dir", _dir.Path().string(), "--script", path}, options);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        _store = E2e::ReadStore(_dir.Path());
    }
    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    static std::string TextOf(const nlohmann::json& dump, const std::string& name) {
        const auto* node = Find(dump, name);
        return node ? node->value("text", "<no text>") : "<absent>";
    }
    // Which of the six level cells can be tapped, "1" or "0" each.
    static std::string Tappable(const nlohmann::json& dump) {
        std::string out;
        for (int level = 1; level <= 6; ++level) {
            const auto* cell = Find(dump, "LevelCell" + std::to_string(level));
            // A missing cell gives "?", so it can't pass for a locked one. Four open levels out of
            // six read "111100".
            out += cell == nullptr ? "?" : cell->value("interactable", false) ? "1" : "0";
        }
        return out;
    }
    // The lit stars of each cell, read off the screenshot at the stars' centres.
    std::string LitStars(const nlohmann::json& dump, const std::string& png) const {
        SDL_Surface* loaded = IMG_Load((_dir.Path() / png).c_str());
        if (!loaded) return "no picture";
        // RGBA32 fixes the byte order in memory on any platform, so byte 0 of a pixel is red and
        // byte 2 is blue.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // The dump measures in canvas units, 1080 across, and the picture in pixels. One factor
        // serves both axes: in a picture 540 wide, a star at x 200 with width 40 has its centre at
        // 220 * 0.5 = 110.
        const float scale = static_cast<float>(picture->w) / 1080.0f;
        std::string out;
        for (int level = 1; level <= 6; ++level) {
            const auto* cell = Find(dump, "LevelCell" + std::to_string(level));
            const auto* stars = cell ? Find(*cell, "Stars") : nullptr;
            // A pixel counts as lit when red is strong and well above blue: (250, 190, 40) differs
            // by 210 and counts, while the grey (200, 200, 200) differs by 0 and does not.
            int lit = 0;
            // A cell without a Stars node skips the loop and reports 0.
            for (int i = 0; stars && i < 4; ++i) {
                const auto* star = Find(*stars, "Star" + std::to_string(i));
                if (!star) continue;
                const auto& r = (*star)["rect"];
                const int x = static_cast<int>((r["x"].get<float>() + r["width"].get<float>() / 2) * scale);
                const int y = static_cast<int>((r["y"].get<float>() + r["height"].get<float>() / 2) * scale);
                // Rows are stepped by pitch, as a surface may pad them beyond four bytes per
                // pixel.
                const auto* px = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
                // A lit star is filled with a gold of either look; an unlit one is an outline
                // with the grey cell showing through at its centre.
                lit += px[0] > 120 && px[0] - px[2] > 90;
            }
            out += std::to_string(lit);
        }
        SDL_FreeSurface(picture);
        return out;
    }

    int Int(const std::string& key) const { return _store->GetInt(key, -1); }
    // The app-analytics events of the map, in order: "ProgressPanelOpened", or the replay's
    // "Level:ClaimedBy".
    std::string MapEvents() const {
        // Other events are ignored. Each match adds one word and a space, so a replay of level 2
        // paid with a key becomes "2:ProgressKey ".
        std::ifstream in(_dir.Path() / "analytics" / "app.jsonl");
        std::string out;
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            const std::string name = event.value("name", "");
            if (name == "ProgressPanelOpened") out += "Opened ";
            if (name.starts_with("LevelReplay_"))
                out += std::to_string(event["params"].value("Level", 0)) + ":" +
                       event["params"].value("ReplayClaimedBy", "") + " ";
        }
        return out;
    }

    E2e::TempDir _dir;
    std::shared_ptr<Platform::MemoryPreferenceStore> _store;
};

TEST_F(MapScript, ClassicReplaysAnEarlierLevelAndKeepsTheFrontier) {
    // Eighteen stars in chapter 1 and seven in chapter 2 make the seeded total of 25. The record
    // stands at chapter 2, level 4, which is still unplayed.
    ASSERT_NO_FATAL_FAILURE(Play("map-classic-replay.txt", [](Platform::PreferenceStore& store) {
        store.SetInt("Mode", 0);
        store.SetInt("Level", 2);
        store.SetInt("Stage", 4);
        store.SetString("ChapterStars_1", R"({"Counts":[4,3,2,1,4,4]})");
        store.SetString("ChapterStars_2", R"({"Counts":[4,2,1]})");
        store.SetInt("TotalStarCount", 25);
    }));
    const auto chapter2 = Dump("map-chapter2.json");
    EXPECT_EQ(TextOf(chapter2, "ProgressChapterText"), "Chapter 2");
    EXPECT_EQ(TextOf(chapter2, "ProgressTitleText"), "Classic Chapters");
    // The three finished levels and the current one can be tapped; the two beyond it can't.
    EXPECT_EQ(Tappable(chapter2), "111100");
    EXPECT_EQ(LitStars(chapter2, "map-chapter2.png"), "421000");
    // Six levels of chapter 1 and three of chapter 2 could give 9 * 4 = 36 stars, and 25 / 36 is
    // 69.4%.
    EXPECT_EQ(TextOf(chapter2, "ScoreText"), "69.4%") << "25 of the 36 stars of the nine levels before";
    EXPECT_EQ(Find(chapter2, "KeyCounter"), nullptr) << "Classic replays are free";

    const auto chapter1 = Dump("map-chapter1.json");
    EXPECT_EQ(TextOf(chapter1, "ProgressChapterText"), "Chapter 1");
    EXPECT_EQ(Tappable(chapter1), "111111");
    // The digits repeat the seeded counts in level order, which ties each cell to its own stars.
    EXPECT_EQ(LitStars(chapter1, "map-chapter1.png"), "432144");

    const auto replay = Dump("map-replay.json");
    EXPECT_EQ(Find(replay, "ProgressPanel"), nullptr);
    EXPECT_EQ(TextOf(replay, "ChapterText"), "Chapter 1");
    EXPECT_EQ(TextOf(replay, "LevelText"), "Level 3");
    // The screen shows chapter 1, level 3, but the saved position must still be the one that was
    // seeded.
    EXPECT_EQ(Int("Level"), 2);
    EXPECT_EQ(Int("Stage"), 4);
}

TEST_F(MapScript, ChallengeReplaysSpendAKeyOnlyWhenOneIsHeldAndTheLevelIsNotPerfect) {
    // One key is held, level 1 is perfect and level 2 has two stars, so the same run can show a
    // paid replay, a free one and a refused one.
    ASSERT_NO_FATAL_FAILURE(Play("map-key-replay.txt", [](Platform::PreferenceStore& store) {
        store.SetInt("Mode", 2);
        store.SetInt("ChapterCountdown", 1);
        store.SetInt("LevelCountdown", 3);
        store.SetString("ChapterStars_1_Countdown", R"({"Counts":[4,2]})");
        store.SetInt("TotalStarCountCountdown", 6);
        store.SetInt("KeyBooster", 1);
    }));
    const auto open = Dump("key-map.json");
    EXPECT_EQ(TextOf(open, "ProgressTitleText"), "Countdown Chapters");
    EXPECT_EQ(TextOf(open, "KeyCount"), "1");
    EXPECT_EQ(Tappable(open), "111000");

    // Level 2 lacks two stars, so its replay takes the only key.
    const auto paid = Dump("key-paid.json");
    EXPECT_EQ(Find(paid, "ProgressPanel"), nullptr);
    EXPECT_EQ(TextOf(paid, "LevelText"), "Level 2");

    // Level 1 already has four stars, so it opens although no key is left.
    const auto free = Dump("key-free.json");
    EXPECT_EQ(Find(free, "ProgressPanel"), nullptr);
    EXPECT_EQ(TextOf(free, "LevelText"), "Level 1");

    // With no key left the map stays open, and the level text still names the free replay started
    // before.
    const auto none = Dump("key-none.json");
    EXPECT_NE(Find(none, "ProgressPanel"), nullptr) << "no level loaded";
    EXPECT_EQ(TextOf(none, "KeyCount"), "0");
    EXPECT_EQ(TextOf(none, "LevelText"), "Level 1");

    EXPECT_EQ(Int("KeyBooster"), 0);
    // Replays leave the countdown mode's own position at chapter 1, level 3.
    EXPECT_EQ(Int("LevelCountdown"), 3);
    EXPECT_EQ(Int("ChapterCountdown"), 1);
    // The map was opened three times; the first two openings led to a replay and the last did not.
    EXPECT_EQ(MapEvents(), "Opened 2:ProgressKey Opened 1:Progress Opened ") << "no replay without a Key";
}

}  // namespace
