/*
 * Checks shared levels and result sharing from outside the game: through the raw rows of its
 * store, the log of shared texts, the analytics file and UI dumps. The fixture first plays a real
 * level, so the record to be preserved is one the game wrote itself. Tests of an unchanged record
 * take a snapshot of the rows, run the game, and compare the whole maps, so added, lost and
 * altered rows all show.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Every row of the store's prefs table, byte for byte: key -> type and quoted value.
std::map<std::string, std::string> PrefsRows(const fs::path& dataDir) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    const std::string file = (dataDir / Platform::SqlitePreferenceStore::FileName).string();
    // Read-only, so looking neither creates the file nor changes it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
        // SQLite usually hands out a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* select = nullptr;
    // quote() gives the value as an SQL literal, so the text '1' and the number 1 stay different,
    // and a null reads as the word NULL.
    sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM prefs", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        auto text = [&](int column) {
            // SQLite's buffer lasts until the next step at most, so the text is copied out.
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, column)));
        };
        rows[text(0)] = text(1) + " " + text(2);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// A missing file reads as an empty string, which then fails the comparison with the expected text.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the object's own text or else that of its first direct child that has one, as with a
// button whose caption is a separate object. Deeper levels are not searched.
std::string LabelOf(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* node = E2e::FindInDump(dump, name);
    if (!node) return "<absent>";
    if (node->contains("text")) return (*node)["text"];
    for (const auto& child : (*node)["children"])
        if (child.contains("text")) return child["text"];
    return "<no text>";
}

// Strict comparisons: rects that just touch do not overlap. Spans 0 to 10 and 10 to 20 fail on 10
// < 10.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
    auto edge = [](const nlohmann::json& r, const char* at, const char* size) {
        return std::pair{r[at].get<float>(), r[at].get<float>() + r[size].get<float>()};
    };
    auto [ax0, ax1] = edge(a, "x", "width");
    auto [ay0, ay1] = edge(a, "y", "height");
    auto [bx0, bx1] = edge(b, "x", "width");
    auto [by0, by1] = edge(b, "y", "height");
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

// The names of the pressable objects of a dump that lie under a rect.
std::vector<std::string> ButtonsUnder(const nlohmann::json& node, const nlohmann::json& rect) {
    std::vector<std::string> names;
    // The rect is read for pressable nodes alone, so the dump's top node, which may have none,
    // does no harm.
    if (node.value("interactable", false) && Overlap(node["rect"], rect)) names.push_back(node["name"]);
    // The top of a dump lists its objects under "roots", the nodes below under "children".
    // Children are searched even when their parent is not under the rect, as they may reach
    // outside it.
    for (const char* key : {"roots", "children"}) {
        if (!node.contains(key)) continue;
        for (const auto& child : node[key]) {
            auto below = ButtonsUnder(child, rect);
            names.insert(names.end(), below.begin(), below.end());
        }
    }
    return names;
}

// A returning player (the first level played) with a link base configured.
class SharedLevelRun : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test starts from a half-made
    // record.
    void SetUp() override {
        const std::string first = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/play-first-level.txt";
        auto r = E2e::Run("numora", {"--headless", "--data-dir", Data(), "--script", first}, _dir.Path());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // Written after the game has exited, and before the tests take their snapshot, so the link
        // base is part of the "before" rows.
        Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path())
            ->SetString("ShareBaseUrl", "https://numora.example/play");
    }
    std::string Data() const { return _dir.Path().string(); }

    E2e::TempDir _dir;
};

TEST_F(SharedLevelRun, APlayedSharedLevelLeavesTheRecordAsItWas) {
    const auto before = PrefsRows(_dir.Path());
    const fs::path urls = _dir.Path() / "urls.log";
    const std::string script = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/shared-level-moves.txt";
    E2e::RunOptions options;
    options.workingDir = _dir.Path();
    options.env = {"NUMORA_URL_LOG=" + urls.string()};
    // The code is given in lower case here, while the shared link and the analytics event must
    // carry "Moves-3-2": case is ignored on input and put right on output.
    auto r = E2e::Run(
        "numora", {"--headless", "--data-dir", Data(), "--level", "moves-3-2", "--script", script}, options);
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // The run's own keys: the run count, its day and the play time.
    auto after = PrefsRows(_dir.Path());
    // The session keys change with each run, shared level or not, so they are taken out of both
    // sides. What remains must match exactly, including progress, coins and boosters.
    auto kept = before;
    for (const char* sessionKey : {"SessionCount", "LastSessionDay", "Age", "TotalPlayTime"}) {
        EXPECT_TRUE(after.contains(sessionKey)) << sessionKey;
        kept.erase(sessionKey);
        after.erase(sessionKey);
    }
    EXPECT_EQ(after, kept);

    // The whole file is compared, so a second share would fail as well.
    EXPECT_EQ(ReadFile(urls),
              "share:Numora Moves 3-2 ★★★★ 5 moves https://numora.example/play#/level/Moves-3-2\n");
    const auto end = E2e::ReadUiDump(_dir.Path() / "shared-level-end.json");
    EXPECT_EQ(LabelOf(end, "Difference"), "Difference: 0");
    EXPECT_EQ(LabelOf(E2e::ReadUiDump(_dir.Path() / "shared-level-copied.json"), "Toast"), "Copied");
    const auto back = E2e::ReadUiDump(_dir.Path() / "shared-level-back.json");
    EXPECT_FALSE(E2e::FindInDump(back, "SharedLevelStrip"));
    EXPECT_TRUE(E2e::FindInDump(back, "HintButton")) << "the boosters are back";

    // The analytics got the opening, and nothing of the level funnel in Moves.
    std::istringstream events(ReadFile(_dir.Path() / "analytics" / "app.jsonl"));
    int opened = 0;
    for (std::string line; std::getline(events, line);) {
        // One JSON object to a line; a line that does not parse throws and fails the test.
        const auto event = nlohmann::json::parse(line);
        const std::string name = event["name"];
        if (name == "SharedLevelOpened") {
            ++opened;
            EXPECT_EQ(event["params"]["Code"], "Moves-3-2");
        }
        // The opening is counted above, but no event name may end in "_Moves", or a friend's level
        // would be counted as the player's own progress.
        EXPECT_FALSE(name.ends_with("_Moves")) << line;
    }
    EXPECT_EQ(opened, 1);
}

// The tool and the game each build the level from the same code, so equal targets and digits show
// that a shared code gives the same board in both.
TEST_F(SharedLevelRun, TheLevelOptionShowsTheBoardTheLevelToolPrints) {
    auto tool = E2e::Run("numora-levels", {"level", "--code", "Moves-3-2", "--data-dir", Data()});
    ASSERT_EQ(tool.exitCode, 0) << tool.output;
    const auto level = nlohmann::json::parse(tool.output);

    const std::string script = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/shared-level-moves.txt";
    auto r =
        E2e::Run("numora", {"--headless", "--data-dir", Data(), "--level", "Moves-3-2", "--script", script},
                 _dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto start = E2e::ReadUiDump(_dir.Path() / "shared-level-start.json");
    EXPECT_EQ(LabelOf(start, "TargetText"), std::to_string(level["target"].get<int>()));
    // The board has six digits, and their order by slot must match too.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(LabelOf(start, "Digit" + std::to_string(slot)),
                  std::to_string(level["digits"][slot].get<int>()))
            << slot;
    EXPECT_EQ(LabelOf(start, "SharedLevelLabel"), "Shared level · Moves 3-2");
    // Gone while the shared level is on screen, so nothing of the player's own can be spent there.
    for (const char* booster : {"HintButton", "SkipButton", "CoinCounter"})
        EXPECT_FALSE(E2e::FindInDump(start, booster)) << booster;
}

TEST_F(SharedLevelRun, ABadLevelCodeStopsTheRunAndChangesNothing) {
    const auto before = PrefsRows(_dir.Path());
    // An unknown mode, a chapter below 1, and a level past the sixth, the last of a chapter.
    for (const char* code : {"Zen-3-2", "Moves-0-2", "Moves-3-7"}) {
        auto r = E2e::Run("numora", {"--headless", "--data-dir", Data(), "--level", code, "--frames", "60"});
        EXPECT_EQ(r.exitCode, 2) << code;
        EXPECT_NE(r.output.find("That level link is not valid"), std::string::npos) << r.output;
    }
    // No session keys are taken out this time: a refused code must not even count as a run.
    EXPECT_EQ(PrefsRows(_dir.Path()), before);
}

// Stands outside the fixture because that one sets a link base. Without a base the shared text
// ends in the bare code, Classic-1-1, instead of a link.
TEST(ShareRun, AnOwnResultIsSharedWithTheLevelsCodeWhenNoLinkBaseIsSet) {
    E2e::TempDir dir;
    const fs::path urls = dir.Path() / "urls.log";
    E2e::RunOptions options;
    options.workingDir = dir.Path();
    options.env = {"NUMORA_URL_LOG=" + urls.string()};
    const std::string script = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/share-first-level.txt";
    auto r =
        E2e::Run("numora", {"--headless", "--data-dir", dir.Path().string(), "--script", script}, options);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(ReadFile(urls), "share:Numora Classic 1-1 ★★★★ 5 moves Classic-1-1\n");
    // The toast leaves the card's buttons in sight, in a tall and in a wide window.
    for (const char* file : {"share-first-level.json", "share-first-level-wide.json"}) {
        const auto dump = E2e::ReadUiDump(dir.Path() / file);
        EXPECT_EQ(LabelOf(dump, "Toast"), "Copied") << file;
        const nlohmann::json* toast = E2e::FindInDump(dump, "Toast");
        ASSERT_TRUE(toast) << file;
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the names of the covered buttons.
        EXPECT_EQ(ButtonsUnder(dump, (*toast)["rect"]), std::vector<std::string>{}) << file;
    }
}

}  // namespace
