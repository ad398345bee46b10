/*
 * Plays a headless game through its menus, then checks the UI dumps its scripts wrote and the
 * integers left in the preference store. The fixture's one temporary directory is both data and
 * working directory, so a second run in the same test continues from the store the first one left.
 * Seeding therefore comes before the first run, and dumps can be read once the run that wrote them
 * has exited.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The real game, headless, from the start (splash included), playing the
// scripts beside this file on a data directory the test may fill first.
class MenusScript : public ::testing::Test {
protected:
    // Keys left out are not written, so the run meets them as absent, as a new player's would be.
    void Seed(const std::map<std::string, int>& entries) {
        auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path());
        for (const auto& [key, value] : entries) store->SetInt(key, value);
    }
    E2e::RunResult Game(std::vector<std::string> args, std::vector<std::string> env = {}) {
        // The common options go in front, so callers pass just what differs, such as a script or a
        // frame count.
        args.insert(args.begin(), {"--headless", "--data-dir", _dir.Path().string()});
        E2e::RunOptions options;
        // Scripts name their dumps without a directory, so they land in the working directory,
        // where Dump looks for them.
        options.workingDir = _dir.Path();
        options.env = std::move(env);
        return E2e::Run("numora", args, options);
    }
    // The ASSERT returns from Play alone, not from the test. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop there instead of going on to read dumps that a failed run
    // never wrote.
    void Play(const std::string& script, std::vector<std::string> env = {}) {
        auto r = Game({"--script", std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script}, std::move(env));
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    // A missing key reads as -1, a value no test here expects, so it cannot pass for a stored 0 or
    // 1.
    int Int(const std::string& key) const { return E2e::ReadStore(_dir.Path())->GetInt(key, -1); }

    // Parses the file anew and returns the tree by value. Find points into that tree, so its
    // result must not outlive it.
    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    // The temporary dump lives until the end of the full expression, and by then the pointer has
    // already become a bool.
    bool Shows(const std::string& file, const std::string& name) const { return Find(Dump(file), name); }
    // The text of `name`, looked for inside `within` when given.
    std::string TextOf(const std::string& file, const std::string& name,
                       const std::string& within = "") const {
        // A named copy, because scope and node both point into it until the text is taken.
        const auto dump = Dump(file);
        // Mode cards share child names: "Description" occurs under both MovesModeButton and
        // CountdownModeButton, and a search of the whole dump would stop at the first. A missing
        // `within` gives a null scope and so "<absent>", which stays distinct from a node found
        // without text.
        const auto* scope = within.empty() ? &dump : Find(dump, within);
        const auto* node = scope ? Find(*scope, name) : nullptr;
        return node ? node->value("text", "<no text>") : "<absent>";
    }
    // Also false when the object is absent or carries no such flag, so a false result does not
    // prove that the button is on screen.
    bool Interactable(const std::string& file, const std::string& name) const {
        const auto dump = Dump(file);
        const auto* node = Find(dump, name);
        return node && node->value("interactable", false);
    }

    // googletest builds a new fixture for each test, so no store or dump carries over from one
    // test to the next.
    E2e::TempDir _dir;
};

TEST_F(MenusScript, AFirstRunShowsTheSplashThenTheIntroWhichPlaySlidesAwayForGood) {
    ASSERT_NO_FATAL_FAILURE(Play("menus-first-run.txt"));
    EXPECT_TRUE(Shows("menus-first-splash.json", "SplashScreen"));
    EXPECT_FALSE(Shows("menus-first-splash.json", "LevelScreen")) << "the main scene is not up yet";
    EXPECT_TRUE(Shows("menus-first-intro.json", "Intro"));
    EXPECT_TRUE(Shows("menus-first-intro.json", "LevelScreen")) << "the intro lies over the first level";
    EXPECT_FALSE(Shows("menus-first-intro.json", "SplashScreen"));
    EXPECT_FALSE(Shows("menus-first-played.json", "Intro"));
    EXPECT_EQ(TextOf("menus-first-played.json", "LevelText"), "Level 1");
    EXPECT_EQ(Int("hasplayed"), 1);

    // Same directory, no seeding: the hasplayed value stored by the first run is what keeps the
    // intro away here.
    ASSERT_NO_FATAL_FAILURE(Play("menus-later-run.txt"));
    EXPECT_FALSE(Shows("menus-later.json", "Intro"));
    EXPECT_FALSE(Shows("menus-later.json", "MainMenu")) << "StartInGame is on by default";
    EXPECT_TRUE(Shows("menus-later.json", "LevelScreen"));
}

TEST_F(MenusScript, ALaterRunTakesATapAsSoonAsItsButtonsShow) {
    Seed({{"hasplayed", 1}, {"Stage", 2}});
    Play("menus-later-run-home.txt");
    EXPECT_TRUE(Shows("menus-later-home.json", "MainMenu"));
    EXPECT_FALSE(Shows("menus-later-home.json", "Intro"));
}

TEST_F(MenusScript, AFirstRunMarksTheIntroSeenEvenWithoutPlay) {
    // No script means no tap on Play, yet the flag must be stored, so it cannot depend on that
    // tap.
    auto r = Game({"--frames", "120"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Int("hasplayed"), 1);
    ASSERT_NO_FATAL_FAILURE(Play("menus-later-run.txt"));
    EXPECT_FALSE(Shows("menus-later.json", "Intro"));
}

TEST_F(MenusScript, MovesOpensWhenPlayReachesChapterThreeAndIsAnnouncedOnce) {
    // For Classic, "Level" holds the chapter and "Stage" the level within it. This is chapter 2,
    // level 6, the last of its chapter: finishing it moves "Level" to 3, the chapter the Moves
    // card asks for.
    Seed({{"Level", 2}, {"Stage", 6}});
    ASSERT_NO_FATAL_FAILURE(Play("menus-unlock.txt"));
    EXPECT_TRUE(Shows("menus-unlock-locked.json", "MainMenu")) << "home opens the main menu";
    EXPECT_FALSE(Interactable("menus-unlock-locked.json", "MovesModeButton"));
    EXPECT_EQ(TextOf("menus-unlock-locked.json", "Description", "MovesModeButton"), "Reach chapter 3");
    EXPECT_EQ(TextOf("menus-unlock-locked.json", "Description", "CountdownModeButton"), "Reach chapter 6");
    EXPECT_TRUE(Interactable("menus-unlock-locked.json", "ClassicModeButton"));
    EXPECT_EQ(TextOf("menus-unlock-popup.json", "Title", "ModeUnlockedPopup"), "Moves is open!");
    EXPECT_FALSE(Shows("menus-unlock-popup.json", "ChapterEndPopup"))
        << "after the chapter's end, not over it";
    EXPECT_TRUE(Interactable("menus-unlock-open.json", "MovesModeButton"));
    EXPECT_FALSE(Shows("menus-unlock-open.json", "ModeUnlockedPopup"));
    // Moves starts at its own 1 and 1 although Classic has reached chapter 3, since the modes keep
    // separate progress.
    EXPECT_EQ(TextOf("menus-unlock-open.json", "Progress", "MovesModeButton"), "Chapter 1 \u00b7 Level 1");
    EXPECT_FALSE(Interactable("menus-unlock-open.json", "CountdownModeButton"));
    EXPECT_EQ(TextOf("menus-unlock-moves.json", "ChapterText"), "Chapter 1");
    EXPECT_EQ(TextOf("menus-unlock-moves.json", "LevelText"), "Level 1");
    // Mode 1 is Moves, the mode the script ended in. Playing it leaves Classic's chapter at 3.
    EXPECT_EQ(Int("Mode"), 1);
    EXPECT_EQ(Int("Level"), 3);

    // The second run goes on from the stored chapter 3. Finishing level 1 there brings the result
    // and then level 2, and the popup must be missing from both dumps: a win in an already open
    // chapter does not announce Moves again.
    ASSERT_NO_FATAL_FAILURE(Play("menus-unlock-again.txt"));
    EXPECT_FALSE(Shows("menus-again-resumed.json", "MainMenu"));
    EXPECT_EQ(TextOf("menus-again-resumed.json", "ChapterText"), "Chapter 3");
    EXPECT_EQ(TextOf("menus-again-resumed.json", "LevelText"), "Level 1");
    EXPECT_EQ(TextOf("menus-again-resumed.json", "TargetText"), "64");
    EXPECT_TRUE(Shows("menus-again-result.json", "LevelCompletePopup"));
    EXPECT_FALSE(Shows("menus-again-result.json", "ModeUnlockedPopup"));
    EXPECT_FALSE(Shows("menus-again-next.json", "ModeUnlockedPopup"));
    EXPECT_EQ(TextOf("menus-again-next.json", "ChapterText"), "Chapter 3");
    EXPECT_EQ(TextOf("menus-again-next.json", "LevelText"), "Level 2");
    EXPECT_EQ(Int("Mode"), 0);
}

TEST_F(MenusScript, AReturningPlayerOpensOnTheMenuAndEachCardStartsItsModeAtItsFrontier) {
    // StartInGame 0 turns off the default of going straight to a level, so the menu opens. The
    // three pairs differ (6 and 3, 2 and 4, 3 and 5), as do the two numbers within each, so a card
    // that read another mode's keys or swapped chapter and level would show it. Classic's chapter
    // 6 is also what the Countdown card asks for.
    Seed({{"SessionCount", 1},
          {"StartInGame", 0},
          {"hasplayed", 1},
          {"Level", 6},
          {"Stage", 3},
          {"ChapterMoves", 2},
          {"LevelMoves", 4},
          {"ChapterCountdown", 3},
          {"LevelCountdown", 5}});
    ASSERT_NO_FATAL_FAILURE(Play("menus-frontier.txt"));
    EXPECT_EQ(TextOf("menus-frontier-menu.json", "Progress", "MovesModeButton"), "Chapter 2 \u00b7 Level 4");
    EXPECT_EQ(TextOf("menus-frontier-menu.json", "Progress", "CountdownModeButton"),
              "Chapter 3 \u00b7 Level 5");
    EXPECT_EQ(TextOf("menus-frontier-menu.json", "Progress", "ClassicModeButton"),
              "Chapter 6 \u00b7 Level 3");
    struct Case {
        const char* dump;
        const char* chapter;
        const char* level;
    };
    // The same numbers the cards promised must now stand on the level screen, with the menu gone.
    for (const Case c : {Case{"menus-frontier-moves.json", "Chapter 2", "Level 4"},
                         Case{"menus-frontier-countdown.json", "Chapter 3", "Level 5"},
                         Case{"menus-frontier-classic.json", "Chapter 6", "Level 3"}}) {
        SCOPED_TRACE(c.dump);
        EXPECT_FALSE(Shows(c.dump, "MainMenu"));
        EXPECT_EQ(TextOf(c.dump, "ChapterText"), c.chapter);
        EXPECT_EQ(TextOf(c.dump, "LevelText"), c.level);
    }
    EXPECT_TRUE(Shows("menus-frontier-countdown.json", "CountdownText"));
    EXPECT_EQ(Int("Mode"), 0);
}

TEST_F(MenusScript, NumoraNowSetsTheDayOfTheRun) {
    // 25 December is day 359 of a 365-day year: 365 less the 6 days after it.
    auto r = Game({"--frames", "120"}, {"NUMORA_NOW=2026-12-25T09:00:00Z"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Int("LastSessionDay"), 359);
    EXPECT_EQ(Int("Age"), 1);
    // The day number falls from 359 to 1 over the new year, yet Age must still rise, so a test for
    // a larger day number would not do. Seven days have passed but Age goes up by one: it counts
    // days played, not days elapsed.
    r = Game({"--frames", "120"}, {"NUMORA_NOW=2027-01-01T00:00:00Z"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Int("LastSessionDay"), 1);
    EXPECT_EQ(Int("Age"), 2) << "a new day";
}

TEST_F(MenusScript, ABadNumoraNowIsAnErrorAtStart) {
    // Among these are a plain word, a date without a time, and a well-formed time on a day
    // February does not have.
    for (const char* bad : {"tomorrow", "2026-12-25", "2026-02-30T09:00:00Z", ""}) {
        SCOPED_TRACE(bad);
        auto r = Game({"--frames", "120"}, {std::string("NUMORA_NOW=") + bad});
        EXPECT_EQ(r.exitCode, 2) << r.output;
        // The message must quote the refused value back.
        EXPECT_NE(r.output.find(std::string("NUMORA_NOW must be an ISO-8601 UTC time such as "
                                            "2026-12-25T09:00:00Z, not '") +
                                bad + "'"),
                  std::string::npos)
            << r.output;
    }
    // Checked after the whole loop: the time is refused before the store file is created.
    EXPECT_FALSE(fs::exists(_dir.Path() / "prefs.sqlite3")) << "nothing was started";
}

}  // namespace
