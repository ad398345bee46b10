// The progress scripts of tests/e2e played in-process on the assembled level
// screen and popups, as the game runs them headless: the stored outcome and
// the UI dumps they write are what their headers promise.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/assembly/PlayingScreen.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"
#include "play/LevelController.h"
#include "presentation/themes/ThemeController.h"
#include "progress/stars/StarController.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "rewards/HomeButtonBehaviour.h"
#include "rewards/support/LevelScene.h"
#include "services/haptics/VibrationController.h"

namespace {

namespace fs = std::filesystem;

// Finds a node by name anywhere in a dump.
const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
    // value() throws on anything that isn't an object, so the type is checked first; a node
    // without a name compares as the empty string.
    if (node.is_object() && node.value("name", "") == name) return &node;
    const nlohmann::json* children = nullptr;
    if (node.is_object() && node.contains("children")) children = &node["children"];
    // The top of a dump may hold its nodes under roots instead of children; roots wins if an
    // object has both.
    if (node.is_object() && node.contains("roots")) children = &node["roots"];
    // Depth first and in document order, so the first of several equal names wins. The pointer
    // leads into the dump, which has to outlive it.
    if (children)
        for (const auto& child : *children)
            if (const auto* found = FindNode(child, name)) return found;
    return nullptr;
}

class ProgressScriptTest : public testing::Test {
protected:
    // Dumps are read back from this folder, so it becomes the working directory; the process id
    // keeps test processes that run at the same time out of each other's files.
    ProgressScriptTest()
        : _dumps(fs::temp_directory_path() / ("numora-progress-" + std::to_string(::getpid()))) {
        fs::create_directories(_dumps);
        // Read before the switch below, or the way back would be lost.
        _cwd = fs::current_path();
        fs::current_path(_dumps);
    }
    ~ProgressScriptTest() override {
        // The UI system was built on the engine inside _env, so it goes first. The working
        // directory is put back before the folder is removed, so the process isn't left standing
        // in a deleted one.
        _ui.reset();
        _env.reset();
        fs::current_path(_cwd);
        fs::remove_all(_dumps);
    }

    // Seeds the record, assembles the screen and plays the script to its end.
    void Play(const std::string& script, int mode) {
        // Written before the engine is made, because the record is handed this store when it is
        // built.
        Platform::PlayerPrefs::SetInt("Mode", mode);
        _env = std::make_unique<TestSupport::EngineWithRecord>(Platform::PlayerPrefs::Store());
        _ui = std::make_unique<Platform::UiSystem>(_env->harness.engine);
        Platform::GameObject* app = Platform::GameObject::Find("App");
        app->AddComponent<Game::Controllers::ThemeController>();
        app->AddComponent<Game::Controllers::VibrationController>();
        app->AddComponent<Game::Behaviours::StarController>();
        _env->Data();
        Platform::GameObject* canvas = Platform::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::UiRoot>();
        Platform::UiLayout::Stretch(canvas->transform());
        Platform::GameObject* layer = Platform::GameObject::Create("PopupLayer");
        layer->AddComponent<Platform::UiRoot>()->SetSortOrder(10);
        Platform::UiLayout::Stretch(layer->transform());
        App::PlayingScreen::Build(*canvas, *layer, nullptr);

        std::string error;
        auto runner = Platform::ScriptRunner::FromFile(
            std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script, *_ui, _env->harness.engine, error);
        ASSERT_TRUE(runner) << error;
        // The runner must not end the engine itself: the loop below still asks it for its state,
        // and the quit is announced by hand at the end.
        runner->SetQuitWhenDone(false);
        // At most 7200 frames, so a script that hangs ends in a failed assertion and not in an
        // endless run.
        for (int frame = 0; frame < 60 * 120 && !runner->Finished(); ++frame) _env->Frames(1);
        ASSERT_TRUE(runner->Finished());
        ASSERT_FALSE(runner->Failed()) << runner->Error();
        _env->harness.engine.NotifyQuit();
    }
    // A missing file fails the test and gives a null value. Malformed text gives a discarded value
    // instead of an exception. FindNode finds nothing in either, so TextOf then answers with its
    // marker for an absent node.
    nlohmann::json Dump(const std::string& file) const {
        std::ifstream in(_dumps / file);
        EXPECT_TRUE(in.good()) << file;
        return in.good() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    static std::string TextOf(const nlohmann::json& dump, const std::string& name) {
        const auto* node = FindNode(dump, name);
        return node ? node->value("text", "<no text>") : "<absent>";
    }
    // -1 marks a key that isn't stored, so an expected 0 means that a zero was really written.
    static int Int(const std::string& key) { return Platform::PlayerPrefs::GetInt(key, -1); }

    fs::path _dumps;
    fs::path _cwd;
    // Declared ahead of _env and _ui, so it outlives them and what they store on the way down
    // stays in memory.
    Platform::ScopedPlayerPrefs _store{std::make_shared<Platform::MemoryPreferenceStore>()};
    std::unique_ptr<TestSupport::EngineWithRecord> _env;
    std::unique_ptr<Platform::UiSystem> _ui;
};

// Six levels at four stars each give the total of 24 and a streak of 6. Level reaches 2 together
// with the chapter on screen while Stage is back at 1, so in this mode the key Level counts
// chapters.
TEST_F(ProgressScriptTest, ClassicChapterOneWithEveryPopup) {
    Play("progress-classic-chapter.txt", 0);
    EXPECT_EQ(Int("Level"), 2);
    EXPECT_EQ(Int("Stage"), 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("ChapterStars_1", ""), R"({"Counts":[4,4,4,4,4,4]})");
    EXPECT_EQ(Int("TotalStarCount"), 24);
    EXPECT_EQ(Int("CurrentStreak"), 6);
    EXPECT_EQ(Int("LongestStreak"), 6);
    EXPECT_EQ(Int("Coin"), 255);
    const auto end = Dump("progress-classic-end.json");
    EXPECT_EQ(TextOf(end, "CoinText"), "255");
    EXPECT_EQ(TextOf(end, "ChapterText"), "Chapter 2");
}

// Giving up still passes the level: LevelMoves goes to 2, and the lost level is recorded as a 0 in
// the counts, not left out, while the streak falls to 0.
TEST_F(ProgressScriptTest, MovesRunsOutAndGivesUp) {
    Play("progress-moves-fail.txt", 1);
    // The dump is a temporary that lives until the end of this statement, so the pointer into it
    // may be compared here but not kept.
    EXPECT_EQ(FindNode(Dump("progress-moves-before-fail.json"), "FailPopup"), nullptr);
    EXPECT_NE(FindNode(Dump("progress-moves-fail.json"), "FailPopup"), nullptr);
    EXPECT_EQ(TextOf(Dump("progress-moves-level2.json"), "LevelText"), "Level 2");
    EXPECT_EQ(Int("Coin"), 251);
    EXPECT_EQ(Int("LevelMoves"), 2);
    EXPECT_EQ(Int("ChapterMoves"), 1);
    EXPECT_EQ(Int("CurrentStreakMove"), 0);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("ChapterStars_1_Moves", ""), R"({"Counts":[0]})");
}

// The popup must be missing while the countdown still shows 1 and present once it has run out. The
// retry starts again at 30 on the same level, so LevelCountdown stays 1.
TEST_F(ProgressScriptTest, CountdownTimesOutAndRetriesWithAKey) {
    Play("progress-countdown-timeout.txt", 2);
    const auto running = Dump("progress-countdown-running.json");
    EXPECT_EQ(FindNode(running, "FailPopup"), nullptr);
    EXPECT_EQ(TextOf(running, "CountdownText"), "1");
    EXPECT_NE(FindNode(Dump("progress-countdown-fail.json"), "FailPopup"), nullptr);
    const auto retry = Dump("progress-countdown-retry.json");
    EXPECT_EQ(FindNode(retry, "FailPopup"), nullptr);
    EXPECT_EQ(TextOf(retry, "CountdownText"), "30");
    EXPECT_EQ(Int("KeyBooster"), 2);
    EXPECT_EQ(Int("LevelCountdown"), 1);
    EXPECT_EQ(Int("Coin"), 251);
}

}  // namespace
