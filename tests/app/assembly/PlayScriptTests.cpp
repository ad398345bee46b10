// The play scripts of tests/e2e played in-process on the assembled level
// screen and its popups, headless, as the game runs them: each must run to
// its end (every tile it taps shown when tapped), and leave what its header
// describes.

#include "app/assembly/ScriptFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "play/LevelController.h"
#include "record/AppData.h"

namespace {

using AssemblyTest::FindNode;

class PlayScriptTest : public AssemblyTest::ScriptFixture {
protected:
    PlayScriptTest() : ScriptFixture("play") {}
};

TEST_F(PlayScriptTest, FirstLevelByTaps) {
    Play("play-first-level.txt");
    EXPECT_TRUE(Written("play-first-level-result.png"));
    const auto next = Dump("play-first-level-next.json");
    const auto* level = FindNode(next, "LevelText");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->value("text", ""), "Level 2");
    EXPECT_EQ(Essentials::Controllers::AppData::Instance().GetLevel(Game::Behaviours::GameMode::Classic), 2);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("ChapterStars_1", ""), R"({"Counts":[4]})");
}

TEST_F(PlayScriptTest, FirstLevelByKeys) {
    Play("play-keyboard.txt");
    EXPECT_NE(FindNode(Dump("play-keyboard-result.json"), "LevelCompletePopup"), nullptr);
    EXPECT_EQ(Game::Controllers::LevelController::Instance()->LevelNo(), 1)
        << "not passed until the popup is left";
}

TEST_F(PlayScriptTest, Looks) {
    Play("play-looks.txt");
    EXPECT_TRUE(Written("play-looks-idle.png"));
    EXPECT_TRUE(Written("play-looks-armed.png"));
    EXPECT_NE(FindNode(Dump("play-looks-armed.json"), "OperatorMultiply"), nullptr);
}

}  // namespace
